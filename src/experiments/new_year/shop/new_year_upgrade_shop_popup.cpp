/*
 * Runs the New Year's shop, where lasting upgrades and timed boosters are bought with the special
 * currency. The popup fills its items once as it initializes, and each item then handles its own
 * button: it checks that the purchase is still open, pays, applies it, redraws the button and
 * saves. An upgrade's state is read from the shared data each time, while a booster item keeps its
 * own copy. The balance follows the currency's change event, so the items never touch it
 * themselves.
 */
#include "experiments/new_year/shop/new_year_upgrade_shop_popup.h"

#include "engine/core/names.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(NewYearUpgradeItem);
REGISTER_COMPONENT(NewYearBoosterItem);
REGISTER_POPUP(NewYearUpgradeShopPopup, "new_year/shop");

namespace {

// Upgrades and boosters share this, as both build their text keys from the enum value's name plus
// a suffix. Renaming a value therefore changes the keys it looks up.
template <class Type>
void ShowTexts(Type type, Text& name, Text& description, Text& priceText, float price) {
    name.SetText(Localizator::Translate(EnumName(type) + "_name"));
    description.SetText(Localizator::Translate(EnumName(type) + "_description"));
    priceText.SetText(GameHelper::FormatPrice(price));
}

} // namespace

void NewYearUpgradeItem::Fields(Binder& b) {
    b("upgradeType", upgradeType)("buyButton", buyButton)("boughtText", boughtText)("nameText", nameText);
    b("descriptionText", descriptionText)("priceText", priceText)("purchaseSound", purchaseSound);
    b.Action("BuyUpgrade", this, &NewYearUpgradeItem::BuyUpgrade);
}

void NewYearUpgradeItem::Init() {
    // The price is kept from here, so the amount charged in BuyUpgrade is the one on the label.
    price = NewYearFeaturesHelper::GetUpgradePrice(upgradeType);
    ShowTexts(upgradeType, *nameText, *descriptionText, *priceText, price);
    RefreshBuyButton();
}

void NewYearUpgradeItem::RefreshBuyButton() {
    const bool isBought = NewYearFeaturesHelper::GetUpgradeData(upgradeType).IsBought;
    buyButton->SetActive(!isBought);
    boughtText->SetActive(isBought);
}

void NewYearUpgradeItem::BuyUpgrade() {
    NewYearUpgradeData& upgrade = NewYearFeaturesHelper::GetUpgradeData(upgradeType);
    // The order matters: an upgrade already bought stops here before TryToPay can charge for it
    // again. A failed payment leaves everything as it was.
    if (upgrade.IsBought || !NewYearFeaturesHelper::TryToPay(price))
        return;
    upgrade.IsBought = true;
    SoundController::Play2D(purchaseSound);
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    if (upgradeType == NewYearUpgradeType::CreatureCapsuleGenerator) {
        statistics.NewYearEventCapsuleGeneratorBought = 1;
        // The planet may not be running while the shop is open; the purchase still counts, and
        // only the indicator's refresh is skipped.
        if (const Ref<CommonEventController> planet = GameEventSystem::GetActiveEventController())
            planet->RefreshNewYearCapsuleIndicator();
    } else {
        // Any type but the capsule generator lands here, so a new upgrade type would need its own
        // branch to be counted apart.
        statistics.NewYearEventLevelUpCreaturerBought = 1;
    }
    RefreshBuyButton();
    PlayerData::Save(true);
}

void NewYearBoosterItem::Fields(Binder& b) {
    b("boosterType", boosterType)("nameText", nameText)("descriptionText", descriptionText)("priceText", priceText);
    b("activeText", activeText)("buyButton", buyButton)("purchaseSound", purchaseSound);
    b.Action("BuyBooster", this, &NewYearBoosterItem::BuyBooster);
}

void NewYearBoosterItem::Init() {
    price = NewYearFeaturesHelper::GetBoosterPrice(boosterType);
    boosterIsActive = NewYearFeaturesHelper::IsBoosterActive(boosterType);
    ShowTexts(boosterType, *nameText, *descriptionText, *priceText, price);
    RefreshBuyButton();
}

void NewYearBoosterItem::RefreshBuyButton() {
    activeText->SetActive(boosterIsActive);
    buyButton->SetActive(!boosterIsActive);
}

void NewYearBoosterItem::BuyBooster() {
    if (boosterIsActive || !NewYearFeaturesHelper::TryToPay(price))
        return;
    SoundController::Play2D(purchaseSound);
    NewYearFeaturesHelper::ActivateBooster(boosterType);
    // Asked again instead of assumed, so the button shows what the activation really led to. The
    // copy is renewed only here and in Init.
    boosterIsActive = NewYearFeaturesHelper::IsBoosterActive(boosterType);
    RefreshBuyButton();
    PlayerData::Save(true);
}

void NewYearUpgradeShopPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("upgradeItems", upgradeItems)("boostersItems", boostersItems)("balanceText", balanceText);
}

void NewYearUpgradeShopPopup::Initializing() {
    for (const Ref<NewYearUpgradeItem>& item : upgradeItems)
        item->Init();
    for (const Ref<NewYearBoosterItem>& item : boostersItems)
        item->Init();
    if (!NewYearFeaturesHelper::HasSeenUpgrades())
        NewYearFeaturesHelper::SetSeenUpgrades();
    // The event tells only of later changes, so the first balance has to be written by hand right
    // after.
    NewYearFeaturesHelper::OnSpecialCurrencyCountChanged.Add(this, &NewYearUpgradeShopPopup::RefreshBalance);
    RefreshBalance();
}

void NewYearUpgradeShopPopup::RefreshBalance() {
    balanceText->SetText(GameHelper::FormatPrice(NewYearFeaturesHelper::SpecialCurrencyCount()));
}
