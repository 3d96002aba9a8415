/*
 * Fills one creature's card and chooses which ways to get the creature it offers. Init ties the
 * card to a creature and its traits, then Refresh works out prices, texts and buttons from the
 * player's progress. A press on a buy button only raises TryBuyEvent, so the card itself takes no
 * money. It has to be refreshed after a purchase for the new price and count to show.
 */
#include "store/creature_store/cat_shop_elem.h"

#include "engine/core/run_statics.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/rewards/creature_prize.h"
#include "tutorial/tutorial_controller.h"

REGISTER_COMPONENT(CatShopElem);
// The count of videos is static: all cards share it, and it would otherwise carry over into the
// next run.
FORGOTTEN_WITH_THE_RUN(CatShopElem::ForgetRun);

namespace {

constexpr int videosPerRun = 10;

// The chances, in percent, that a chest is said to hold a creature.
constexpr int chanceOfNewest = 10;
constexpr int chanceOfOthers = 20;

PlanetProgressDataWrapper& Progress() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
}

} // namespace

void CatShopElem::Fields(Binder& b) {
    b("creatureImage", creatureImage)("creatureNameText", creatureNameText);
    b("creatureIncomeText", creatureIncomeText)("creatureBuyingText", creatureBuyingText);
    b("buyForCoinButton", buyForCoinButton)("coinPriceText", coinPriceText);
    b("buyForDiamondButton", buyForDiamondButton)("diamondPriceText", diamondPriceText);
    b("videoOffer", videoOffer)("goToChestButton", goToChestButton)("chanceChastText", chanceChastText);
    b("notification", notification)("bestMark", bestMark)("diamondsBackground", diamondsBackground);
    b.Action("BuyForCoins", this, &CatShopElem::BuyForCoins);
    b.Action("BuyForDiamonds", this, &CatShopElem::BuyForDiamonds);
    b.Action("BuyForAds", this, &CatShopElem::BuyForAds).Action("OnGoToChest", this, &CatShopElem::OnGoToChest);
}

// May be called again on a card already in use, so it sets the mark afresh as well as the
// creature.
void CatShopElem::Init(int idCreature, Traits cardTraits) {
    idCat = idCreature;
    traits = cardTraits;
    node->SetName("Creature" + std::to_string(idCat));

    const RewardItem creature = CreaturePrize::Line(idCat);
    creatureImage->SetSprite(creature.RewardSprite);
    creatureNameText->SetText(creature.CountText);
    showed = Progress().IsShowedInStore(idCat);
    // A card kept from an earlier opening may have been shrinking its mark.
    Tween::KillAll(notification);
    notification->SetScale(1);
    notification->SetActive(!showed);
    Refresh();
}

void CatShopElem::Refresh() {
    const int idPlanet = PlayerData::DataPlanets().GetIdCurrentPlanet();
    const int boughtForCoins = Progress().GetCountOfBoughtCreature(idCat, TypeMoney::Coin);
    const int boughtForDiamonds = Progress().GetCountOfBoughtCreature(idCat, TypeMoney::Diamond);
    const double income = RemoteUpgradeBalanceHelper::IsExperimentActive()
                              ? Balance::GetCreatureIncomeWithCPSBonus(idPlanet, idCat)
                              : Balance::GetCreatureIncome(idPlanet, idCat);
    // Each price follows the purchases made in its own currency: buying for diamonds leaves the
    // count behind the coin price unchanged.
    coinPrice = Balance::GetCreaturePrice(idPlanet, idCat, boughtForCoins);
    diamondPrice = Balance::GetCreatureCrystalPrice(idPlanet, idCat, boughtForDiamonds);

    creatureIncomeText->SetText(Format(Localizator::Translate("produce"), GameHelper::FormatPrice(income)));
    creatureBuyingText->SetText(Format(Localizator::Translate("purchased", CaseType::Capitalize), boughtForCoins));
    coinPriceText->SetText(GameHelper::FormatPrice(coinPrice));
    diamondPriceText->SetText(std::to_string(diamondPrice));
    SetButtonsVisible();
    // Comes after coinPrice has been set, as the button is checked against it.
    RefreshBuyButton();
}

void CatShopElem::SetButtonsVisible() {
    // The remote balance lifts this limit, and the last creature then sells for coins too.
    const bool diamondsOnly = traits.isLast && !RemoteUpgradeBalanceHelper::IsExperimentActive();
    const bool sellsForCoins = !diamondsOnly && !traits.isForChest;
    // The limit is tested before a video is counted: after 9 the offer still stands, after 10 it
    // is gone from every card that is refreshed.
    const bool offersVideo = sellsForCoins && traits.willShowAds && countShowedAdsForCat < videosPerRun &&
                             TutorialController::IsTutorialStepPass(TypeTutorialScenario::TapTeaching);
    // A recommended card that offers a video is treated as a plain one: it keeps its diamond
    // button and goes without the best mark. Once the videos run out, a refresh turns it into a
    // coins-only card.
    const bool coinsOnly = sellsForCoins && traits.isOptimal && !offersVideo;

    buyForCoinButton->SetActive(sellsForCoins);
    buyForDiamondButton->SetActive(!traits.isForChest && !coinsOnly);
    videoOffer->SetActive(offersVideo);
    goToChestButton->SetActive(traits.isForChest);
    bestMark->SetActive(coinsOnly);
    diamondsBackground->SetActive(diamondsOnly);

    const bool tellsChance = traits.isForChest && FeaturingHelper::IsExperimentActive();
    const int chance = idCat == CreatureChestController::BestCreature() ? chanceOfNewest : chanceOfOthers;
    chanceChastText->SetText(Format("{0} {1}%", Localizator::Translate("StoreLinkButton.Info"), chance));
    // The chance takes the place of the purchase count, so exactly one of the two texts is active.
    chanceChastText->SetActive(tellsChance);
    creatureBuyingText->SetActive(!tellsChance);
}

// Uses the price from the last Refresh, so it is enough when only the player's coins have changed.
// The diamond button is not disabled for lack of money here.
void CatShopElem::RefreshBuyButton() {
    buyForCoinButton->SetInteractable(PlayerData::DataResources().IsEnoughtMoneyForRemove(coinPrice, TypeMoney::Coin));
}

// Can be called repeatedly while the card is in view: only the first call for an unseen creature
// records it and starts the mark shrinking.
void CatShopElem::MarkAsSeen() {
    if (std::exchange(showed, true))
        return;
    Progress().SetCreatureAsShowedInStore(idCat);
    ShrinkMark(1);
}

// An unseen card still wears its mark, and shrinking it here would take it away before the card
// had been looked at.
void CatShopElem::Notify() {
    if (showed)
        ShrinkMark(2);
}

// Starts over from full size whatever an earlier shrink has left. With a delay of 2 the mark is
// gone after 2.8 seconds, with 1 after 1.8.
void CatShopElem::ShrinkMark(float delay) {
    Tween::KillAll(notification);
    notification->SetActive(true);
    notification->SetScale(1);
    Tween::Scale(notification, 0, 0.8f).Delay(delay).Unscaled();
}

const Sprite& CatShopElem::GetSpriteOfCat() const {
    return creatureImage->GetSprite();
}

// In world coordinates, which is what Bubble::ShowAt takes.
Vec2 CatShopElem::GetPositionOfCatImage() const {
    return creatureImage->node->WorldPosition();
}
