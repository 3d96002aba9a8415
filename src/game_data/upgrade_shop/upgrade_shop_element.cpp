/*
 * Runs one row of the upgrade shop, from showing an upgrade to selling it. What the row shows is
 * worked out afresh from the current planet's saved record and the balance tables, so a purchase
 * changes the record first and then has the views redrawn. Init has to run before Refresh, because
 * in the featuring experiment it alone decides whether the row is locked. Buy takes the payment,
 * Grant changes the record and tells the rest of the game, and Celebrate plays the effects. The
 * badge shows either that the row is new or how many levels the player can afford.
 */
#include "game_data/upgrade_shop/upgrade_shop_element.h"

#include "engine/render/particles.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/money_panel/money_information_panel.h"
#include "field/money_panel/money_visual.h"
#include "field/mutagen/mutagen_controller.h"
#include "field/planet_level/merge_scale_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/economy/improvements_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "game_data/upgrade_shop/upgrade_effect_text.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/diamond_store/diamond_payment.h"
#include "tutorial/context_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(UpgradeShopElement);

namespace {

constexpr float pauseBetweenPurchases = 0.1f;
constexpr float newBadgeSeconds = 0.8f;
constexpr float badgeShrinkSeconds = 0.8f;
constexpr float iconPunch = 0.25f;
constexpr float iconPunchSeconds = 0.35f;

// The planet is looked up at each call and dereferenced unchecked, so a current planet must exist.
PlanetItemWrapper& Planet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

const PlanetData& PlanetRow() {
    return PlanetsDB::Current().GetPlanetByID(Planet().GetIdPlanet());
}

// A range test on the enum's order: a type inserted between these two would count as income too.
bool RaisesIncome(TypeImprovement type) {
    return type >= TypeImprovement::XCPSRegion1 && type <= TypeImprovement::XCPS;
}

bool GivesBubbles(TypeImprovement type) {
    return type >= TypeImprovement::CapsuleRegion2 && type <= TypeImprovement::CapsuleRegion4;
}

// Diamond purchases add up the price as well as the number of purchases, while coin purchases are
// only counted. Other kinds of money leave the statistics alone.
void CountPurchase(TypeMoney typeMoney, double price) {
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    if (typeMoney == TypeMoney::Diamond) {
        statistics.NumberOfCrystallsIsConvertedToUpgrades += price;
        statistics.CrystalsForUpgrades += price;
        ++statistics.ValueOfBoughtImprovementsDiamonds;
        ++statistics.UpgradesPurchasedDiamondsDaily;
    } else if (typeMoney == TypeMoney::Coin) {
        ++statistics.ValueOfBoughtImprovements;
        ++statistics.UpgradesPurchasedDaily;
    }
}

} // namespace

void UpgradeShopElement::Fields(Binder& b) {
    b("typeImprovement", typeImprovement)("iconImprovement", iconImprovement)("planetIcon", planetIcon);
    b("infoUpgradeText", infoUpgradeText)("descriptionUpgradeText", descriptionUpgradeText);
    b("priceText", priceText)("buyButton", buyButton)("maxButton", maxButton);
    b("coinButtonSprite", coinButtonSprite)("diamondButtonSprite", diamondButtonSprite);
    b("notification", notification)("notificationText", notificationText);
    b("sparkles", sparkles)("purchaseSound", purchaseSound)("failBuySound", failBuySound);
    b("sliderProgress", sliderProgress)("sliderProgressFill", sliderProgressFill)("levelText", levelText);
    b("heightWithSlider", heightWithSlider)("lockPanel", lockPanel)("lockText", lockText)("unlockPanel", unlockPanel);
    b.Action("Buy", this, &UpgradeShopElement::Buy);
}

Ref<Node> UpgradeShopElement::GetPriceObject() const {
    return priceText->node;
}

ImprovementDataItemWrapper& UpgradeShopElement::Record() const {
    return *Planet().PlanetProgressData().PlanetImprovementsData().GetImprovementData(typeImprovement);
}

// Level 0 must be in the table, which is what lets CheckSlider read that level without a null
// check.
bool UpgradeShopElement::IsOffered() const {
    return PlanetRow().Allows(typeImprovement) && ImprovementsDB::GetImprovementLevelInfo(typeImprovement, 0);
}

bool UpgradeShopElement::IsNew() const {
    return active && !Record().IsShowed();
}

bool UpgradeShopElement::IsLastUpgrade() const {
    return !ImprovementsDB::GetImprovementLevelInfo(typeImprovement, Record().Level() + 1);
}

// An unowned upgrade sells the level its record stands at, an owned one the level after. At level
// 0 that is 0 before the first purchase and 1 after it. The result may lie past the table's end,
// which means that nothing is left to sell.
int UpgradeShopElement::LevelOnSale() const {
    return Record().Level() + (Record().IsBoughtForUsing() ? 1 : 0);
}

// The level must be in the table, because its row is dereferenced unchecked. Callers look the row
// up first.
double UpgradeShopElement::PriceOf(int level) const {
    const ImprovementLevelInfo& info = *ImprovementsDB::GetImprovementLevelInfo(typeImprovement, level);
    return Balance::GetUpgradePrice(Planet().GetIdPlanet(), info, typeImprovement, level);
}

void UpgradeShopElement::Init() {
    planetIcon->SetSprite(PlanetRow().PlanetSprite);
    // Outside the experiment the row keeps its plain form, and Refresh sets whether it is active.
    if (!FeaturingHelper::IsExperimentActive() || !IsOffered())
        return;
    node->SetHeight(heightWithSlider);
    sliderProgress->SetActive(true);
    CheckLockPanel();
}

void UpgradeShopElement::CheckLockPanel() {
    const int opened = Planet().PlanetProgressData().GetNumberOpenedCreatures();
    // Needing 5 creatures with 3 opened leaves 2 missing, and the row stays locked. Zero or less
    // opens it, so an upgrade that needs none is open from the start.
    const int missing = ImprovementsDB::GetNumberCreatureToOpen(typeImprovement) - opened;
    active = missing <= 0;
    unlockPanel->SetActive(active);
    lockPanel->SetActive(!active);
    // One missing creature has a text of its own, with no number to fill in.
    if (missing == 1)
        lockText->SetKey("UpgradeShop_ElementLocked1");
    else if (missing > 1)
        lockText->SetText(Format(Localizator::Translate("UpgradeShop_ElementLocked"), missing));
}

void UpgradeShopElement::CheckSlider() {
    // A first level that has to be paid for is a step of its own.
    const bool startsUnowned = ImprovementsDB::GetImprovementLevelInfo(typeImprovement, 0)->Price != 0;
    // With a highest level of 4, a paid first level makes 5 steps: an unowned upgrade shows 0/5,
    // and one owned at level 4 shows 5/5. A free first level makes 4 steps, and the level itself
    // is the number taken.
    const int steps = ImprovementsDB::GetMaxLevel(typeImprovement) + (startsUnowned ? 1 : 0);
    const int taken = startsUnowned ? LevelOnSale() : Record().Level();
    sliderProgressFill->SetFillAmount(static_cast<float>(taken) / static_cast<float>(steps));
    levelText->SetText(Format("{0}/{1}", taken, steps));
}

bool UpgradeShopElement::Refresh() {
    if (!IsOffered()) {
        active = false;
        SetActive(false);
        return false;
    }
    const bool isUsable = Record().IsAccessibleAndEnoughtMerges();
    // In the experiment a locked row stays in sight, so its active flag is left as CheckLockPanel
    // set it.
    if (!FeaturingHelper::IsExperimentActive()) {
        active = isUsable;
        SetActive(isUsable);
    }

    // This comes first, because it mends a saved level that lies past the table's end.
    const ImprovementLevelInfo& current = *ImprovementLevelInfo::GetCurrentLevelInfoImprovement(typeImprovement);
    // Null once the last level is owned; the button then gives way to the maximum mark, and no
    // price is looked up.
    const ImprovementLevelInfo* const onSale = ImprovementsDB::GetImprovementLevelInfo(typeImprovement, LevelOnSale());
    ShowEffect(current, onSale);
    CheckSlider();
    buyButton->SetActive(onSale);
    maxButton->SetActive(!onSale);
    if (onSale)
        ShowPrice(*onSale);
    RefreshNotification();
    return isUsable;
}

void UpgradeShopElement::ShowEffect(const ImprovementLevelInfo& current, const ImprovementLevelInfo* next) {
    const bool isOwned = Record().IsBoughtForUsing();
    // The translation key is built from the enumerator's name, as in MergeScale_Before and
    // MergeScale_After, so renaming an enumerator also changes the keys it needs.
    descriptionUpgradeText->SetText(
        Localizator::Translate(EnumName(typeImprovement) + (isOwned ? "_After" : "_Before")));
    const std::optional<float> nextValue = next ? std::optional(next->Value) : std::nullopt;
    infoUpgradeText->SetText(isOwned ? UpgradeEffectText(typeImprovement, current.Value, nextValue)
                                     : Localizator::Translate("notBought"));
}

// The level passed in must be the one on sale, since the price is worked out from LevelOnSale and
// the currency from the argument.
void UpgradeShopElement::ShowPrice(const ImprovementLevelInfo& level) {
    const double price = PriceOf(LevelOnSale());
    buyButton->SetSprite(level.TypeMoney == TypeMoney::Diamond ? diamondButtonSprite : coinButtonSprite);
    buyButton->SetDimmed(!PlayerData::DataResources().IsEnoughtMoneyForRemove(price, level.TypeMoney));
    priceText->SetValue(GameHelper::FormatPrice(price));
    priceText->SetMoneyType(level.TypeMoney);
}

// Adds up prices from the level on sale until the wallet or the table runs out. With 300 coins and
// prices of 100, 150 and 200, the totals are 100, 250 and 450, so the answer is 2.
int UpgradeShopElement::CountAffordableLevels() const {
    double total = 0;
    int level = LevelOnSale();
    while (const ImprovementLevelInfo* const info = ImprovementsDB::GetImprovementLevelInfo(typeImprovement, level)) {
        total += PriceOf(level);
        if (!PlayerData::DataResources().IsEnoughtMoneyForRemove(total, info->TypeMoney))
            break;
        ++level;
    }
    return level - LevelOnSale();
}

bool UpgradeShopElement::RefreshNotification() {
    if (!active)
        return false;
    // The shrinking badge is left alone, since setting its scale here would disturb the running
    // tween. It still counts as a badge.
    if (isAnnouncing)
        return true;
    const int affordable = CountAffordableLevels();
    notificationText->SetText(IsNew() ? "!" : std::to_string(affordable));
    // The announcement shrinks the badge to nothing, so its scale has to be restored before it can
    // show a number.
    notification->SetScale(1);
    notification->SetActive(IsNew() || affordable > 0);
    return notification->IsActive();
}

void UpgradeShopElement::SetVisible() {
    if (!IsNew())
        return;
    // The "!" has to be drawn before the record is marked as showed, because IsNew is false from
    // then on. That also makes repeated calls, such as those during scrolling, return at once.
    RefreshNotification();
    Record().SetAsShowed();
    isAnnouncing = true;
    Tween::Scale(notification, 0, badgeShrinkSeconds).Delay(newBadgeSeconds).Unscaled().OnComplete(this, [this] {
        isAnnouncing = false;
        // With the announcement over, the badge returns with the number of affordable levels, or
        // is hidden if there are none.
        RefreshNotification();
    });
}

void UpgradeShopElement::Buy() {
    const ImprovementLevelInfo* const level = ImprovementsDB::GetImprovementLevelInfo(typeImprovement, LevelOnSale());
    if (!canBuy || !level)
        return;
    // The pause starts before the payment is tried, so a refused purchase holds back the next
    // press as well.
    canBuy = false;
    Tween::Call(this, pauseBetweenPurchases, [this] { canBuy = true; });

    // The price is taken before Grant, which moves LevelOnSale on to the next level.
    const double price = PriceOf(LevelOnSale());
    const bool paid = level->TypeMoney == TypeMoney::Diamond
                          ? DiamondPayment::Pay(price)
                          : PlayerData::DataResources().RemoveMoney(price, level->TypeMoney);
    if (paid) {
        PlayerData::DataResources().SpendForUpgrades(price, level->TypeMoney);
        CountPurchase(level->TypeMoney, price);
        Grant();
        Celebrate();
    } else {
        SoundController::Play2D(failBuySound);
    }

    if (const auto moneyPanel = MoneyInformationPanel::Instance(); moneyPanel && RaisesIncome(typeImprovement))
        moneyPanel->RefreshCPSWithAnim();
    GuiController::RefreshMenu();
}

void UpgradeShopElement::Grant() {
    ImprovementDataItemWrapper& record = Record();
    // Kept from before the change, because StartBubbles needs the level that the purchase started
    // from.
    const int previousLevel = record.Level();
    // The first purchase only marks the record as bought and leaves its level as it is. The test
    // must therefore come before SetAsBought.
    if (record.IsBoughtForUsing())
        record.AddLevel();
    else if (typeImprovement == TypeImprovement::CapsuleRegion2)
        PointAtBubblesAfterShop();
    record.SetTimesBought(record.TimesBought() + 1);
    record.SetAsBought();
    isBought = true;

    if (typeImprovement == TypeImprovement::MergeScale)
        MergeScaleController::Refresh();
    ImprovementsController::Refresh();
    MutagenController::Refresh();
    // The shop redraws all its rows on this event, so the record has to be final by now.
    BuySuccessEvent.Raise();
    if (GivesBubbles(typeImprovement) && !RemoteUpgradeBalanceHelper::IsExperimentActive())
        StartBubbles(previousLevel);

    // Asked after the level has gone up, so it tells whether the level just bought is the last.
    PlayerData::DataAchievement().PurchaseUpgrade(IsLastUpgrade());
    PlayerData::DataProgress().UnlockAchievements();
}

// The hint waits for the shop to close. Without a hint controller, or with the row outside a shop,
// nothing is arranged.
void UpgradeShopElement::PointAtBubblesAfterShop() {
    const Ref<UpgradeShopPopup> shop = node->GetInParents<UpgradeShopPopup>();
    if (const auto hints = ContextTutorialController::Instance(); hints && shop)
        shop->ClosedEvent.Add(hints, &ContextTutorialController::FirstStartBubbleIndicatorTap);
}

void UpgradeShopElement::StartBubbles(int previousLevel) {
    // CapsuleRegion2 gives region 1, and each later enumerator one more, so the enum's order
    // matters here.
    const int region = 1 + static_cast<int>(typeImprovement) - static_cast<int>(TypeImprovement::CapsuleRegion2);
    PlanetCapsulesDataWrapper& capsules = Planet().PlanetCapsuleData();
    if (previousLevel == 0)
        capsules.RechargeBubbles(PlayerData::DataPlanets().GetIndexOfCurrentPlanet(), region);
    // Grant has already counted this purchase, so the first one reads 1 and adds no bubble, and
    // the second reads 2 and does.
    if (Record().TimesBought() > 1)
        capsules.AddBubbleToMax(region);
    // The progress display belongs to the region on screen, so a purchase for another region
    // leaves it alone.
    if (const auto gui = GuiController::Instance(); gui && region == Planet().GetIdCurrentRegion())
        gui->MainGameWindow().GetEggProgress()->SetActive(true);
}

void UpgradeShopElement::Celebrate() {
    SoundController::Play2D(purchaseSound);
    sparkles->Play();
    // Purchases can follow each other after 0.1 seconds while a punch lasts 0.35, so the running
    // one is finished first. Otherwise the next would start from a half-changed scale.
    Tween::CompleteAll(iconImprovement);
    Tween::PunchScale(iconImprovement, Vec2(iconPunch), iconPunchSeconds);
}
