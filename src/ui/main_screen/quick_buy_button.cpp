/*
 * Keeps one offer on show, the creature Balance picks, and sells it for coins. Refresh runs at the
 * start, about once a second, after a change of region or planet and after a purchase; it renews
 * creatureIndex and isBest, then compares the player's coins with Price to set the face.
 * BuyCreature reads the same two fields, so it sells the creature last shown.
 */
#include "ui/main_screen/quick_buy_button.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/creature_store/no_room_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(QuickBuyButton);

namespace {

constexpr float refreshPeriod = 1;
constexpr float dimmedAlpha = 0.6f;
// The button glows until the player has bought this many creatures for coins.
constexpr int purchasesToLearn = 3;

PlanetProgressDataWrapper& Progress() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
}

} // namespace

void QuickBuyButton::Fields(Binder& b) {
    MainMenuButton::Fields(b);
    b("creatureImage", creatureImage)("alphaImages", alphaImages)("priceText", priceText);
    b("bestLabel", bestLabel)("cheapLabel", cheapLabel).Action("BuyCreature", this, &QuickBuyButton::BuyCreature);
}

void QuickBuyButton::OnStart() {
    // Must be set before the first Refresh, which chooses the labels by it.
    isExp = RemoteUpgradeBalanceHelper::IsExperimentActive();
    GuiController::Instance()->EndChangeRegionEvent.Add(this, &QuickBuyButton::Refresh);
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, &QuickBuyButton::Refresh);
    Refresh();
}

void QuickBuyButton::OnUpdate() {
    timer += Time::Delta();
    if (timer < refreshPeriod)
        return;
    // Drops the excess: a check made at 1.3 seconds starts again from 0, so checks are never less
    // than a second apart.
    timer = 0;
    Refresh();
}

void QuickBuyButton::Refresh() {
    // Comes first because Price reads the creatureIndex it sets.
    RefreshOffer();
    const bool affordable = PlayerData::DataResources().Coins() >= Price();
    const bool learning =
        PlayerData::DataStatistic().PlayerStatisticData().ValueOfBoughtCatsForCoins < purchasesToLearn;

    // Each of these sets the face, so the one that should show comes last.
    if (affordable) {
        SetActivityOfButton(true);
        SetNotificationState(learning ? PriorityNotification::Glow : PriorityNotification::Off);
    } else {
        SetNotificationState(PriorityNotification::Off);
        SetActivityOfButton(false);
    }
    for (const Ref<Graphic>& image : alphaImages)
        image->SetAlpha(affordable ? 1 : dimmedAlpha);
    if (!affordable && !learning)
        ButtonDeactivated.Raise();
}

void QuickBuyButton::RefreshOffer() {
    const OptimalCreature offer = Balance::GetOptimalCreatureId();
    // A negative id falls back to creature 0, since the index goes on to look up the price and the
    // picture.
    creatureIndex = std::max(0, offer.id);
    isBest = offer.isBest;
    // Within the experiment exactly one label shows; outside it, neither does.
    bestLabel->SetActive(isExp && isBest);
    cheapLabel->SetActive(isExp && !isBest);
    priceText->SetText(GameHelper::FormatPrice(Price()));
    creatureImage->SetSprite(CreaturesDB::GetThumbnailOfCreature(creatureIndex, Progress().ActualRace()));
}

double QuickBuyButton::Price() const {
    // The number already bought for coins goes into the price, so it has to be looked up again
    // after each purchase.
    const int bought = Progress().GetCountOfBoughtCreature(creatureIndex, TypeMoney::Coin);
    return Balance::GetCreaturePrice(PlayerData::DataPlanets().GetIdCurrentPlanet(), creatureIndex, bought);
}

void QuickBuyButton::BuyCreature() {
    // Integer division finds the region: if a region held 10 creatures, index 23 would belong to
    // region 2.
    const int region = creatureIndex / Constants::CreaturesInEachRegion;
    // Checked before paying, so a full region costs the player nothing.
    if (GameHelper::IsRegionFull(region)) {
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(
            CreaturesDB::GetSpriteOfCreature(creatureIndex, Progress().ActualRace()), region);
        return;
    }
    // The face may be up to a second old, so the payment itself decides whether the coins suffice;
    // on failure nothing is recorded.
    if (!PlayerData::DataResources().RemoveMoney(Price(), TypeMoney::Coin))
        return;
    // Recorded only once Price has been paid, as recording changes the count Price reads. Refresh
    // must stay last: it may replace creatureIndex and isBest, which the two calls before it still
    // need.
    RecordPurchase();
    GameController::Instance()->CatBoughtHandler(creatureIndex, false);
    Refresh();
}

void QuickBuyButton::RecordPurchase() {
    PlayerStatisticData& statistic = PlayerData::DataStatistic().PlayerStatisticData();
    // The conditional yields one of the two counters itself, so just that one is raised.
    ++(isBest ? statistic.ValueOfBoughtBestCreatures : statistic.ValueOfBoughtCheapCreatures);
    ++statistic.ValueOfBoughtCatsForCoins;
    ++statistic.NumberOfQuickBuyingCreatures;
    ++statistic.QuickButtonPurchasesDaily;
    Progress().CreatureWasBought(creatureIndex, TypeMoney::Coin);
}
