/*
 * Keeps the top bar's labels in step with the wallet, partly through events and partly by watching
 * the balance. Init registers the instance, subscribes, and fills each label once; later events
 * refresh the labels they touch, and OnUpdate catches coins that moved without one.
 * RefreshCPSWithAnim works out the income again and starts a routine that writes rising values to
 * the same income label. The special currency is switched on once the player has joined and the
 * event is in progress, and from then on it follows its own counter event.
 */
#include "field/money_panel/money_information_panel.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/currency_change_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/boosters_controller.h"
#include "store/boosters/mega_tap_controller.h"
#include "store/boosters/strange_chest_controller.h"
#include "store/packs/creature_pack_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"

REGISTER_COMPONENT(MoneyInformationPanel);

namespace {

// The glow after an income upgrade.
constexpr float blinkAlpha = 0.75f;
constexpr float blinkTime = 0.25f;
// An even number of swings brings the glow back to the alpha of 0 that it starts from.
constexpr int blinkSwings = 10;
constexpr float raysTime = 0.75f;

// The label then creeps up from a little below the new income, and jumps the rest of the way.
constexpr float countDelay = 1;
constexpr double countStart = 0.9;
// Ten steps multiply by about 1.051, so the label climbs from 90% to about 94.6% of the new income
// before the final jump.
constexpr double countGrowth = 1.005;
constexpr int countSteps = 10;
constexpr double countStepTime = 0.05;

constexpr float specialCurrencySwell = 1.25f;
constexpr float specialCurrencySwellTime = 1;

bool IsRewardPlanet(int idPlanet) {
    return PlanetsDB::Current().GetPlanetByID(idPlanet).IsEventRewardPlanet;
}

// A timer that does not exist counts as not running.
bool IsRunning(TypeTimer type) {
    const auto timer = TimeController::Instance().GetTimer(type);
    return timer && !timer->IsDone();
}

// A reward planet rules the badge out before anything else is asked. With the experiment active, a
// chest timer that is done or absent counts as news.
bool HasStoreNews() {
    if (IsRewardPlanet(PlayerData::DataPlanets().GetIdCurrentPlanet()))
        return false;
    if (MoneyInformationPanel::HasNewWares())
        return true;
    return RemoteUpgradeBalanceHelper::IsExperimentActive() && !IsRunning(TypeTimer::CreaturesChest);
}

struct SpecialCurrency {
    bool hasJoined = false;
    bool wasPressed = false;
    double count = 0;
};

// Reads the helper afresh on each call and keeps nothing, so callers see the state as it is now.
SpecialCurrency ReadSpecialCurrency() {
    return {NewYearFeaturesHelper::IsPlayerJoinedToEvent(), NewYearFeaturesHelper::SpecialCurrencyWasPressed(),
            NewYearFeaturesHelper::SpecialCurrencyCount()};
}

} // namespace

void MoneyInformationPanel::Fields(Binder& b) {
    b("nowCoinsInfoText", nowCoinsInfoText)("coinsPerSecondInfoText", coinsPerSecondInfoText);
    b("diamondsInfoText", diamondsInfoText)("notification", notification);
    b("specialCurrencyContainer", specialCurrencyContainer)("specialCurrencyButton", specialCurrencyButton);
    b("specialCurrencyText", specialCurrencyText);
    b("feedbackContainer", feedbackContainer)("bgGlow", bgGlow)("raysGlow", raysGlow);
}

void MoneyInformationPanel::Init() {
    // OnUpdate compares itself with this, so a panel that has not been through Init does not watch
    // the balance.
    instance = this;
    InitSpecialCurrency();

    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // The lambda lets planetId take its default, which means the current planet.
    const auto refreshIncome = [this] { RefreshCoinsPerSecond(); };
    wallet.CoinsPerSecond().CoinsPerSecondChangedEvent.Add(this, refreshIncome);
    Localizator::OnLanguageChanged.Add(this, refreshIncome);
    BoostersController::OnBoosterStarted.Add(this, refreshIncome);
    BoostersController::OnBoosterFinished.Add(this, refreshIncome);
    // Bound directly and not through refreshIncome, so the planet ID comes from the event. A
    // default argument does not apply through a member pointer.
    CurrencyChangeController::OnCurrencyChange.Add(this, &MoneyInformationPanel::RefreshCoinsPerSecond);
    CurrencyChangeController::OnCurrencyChange.Add(this, &MoneyInformationPanel::RefreshNowCoins);
    wallet.AddMoneyEvent.Add(this, &MoneyInformationPanel::MoneyChanged);
    wallet.RemoveMoneyEvent.Add(this, &MoneyInformationPanel::MoneyChanged);
    GuiController::Instance()->GetUsersPathMainMenuButtons()->OnRefresh.Add(
        this, &MoneyInformationPanel::RefreshShopNotification);

    // The events report only later changes, so each label needs a first fill here.
    RefreshNowCoins();
    RefreshNowDiamonds();
    RefreshCoinsPerSecond();
    RefreshShopNotification();
}

// The amount is ignored because the labels read the whole balance again. Other kinds of money
// change nothing here.
void MoneyInformationPanel::MoneyChanged(double, TypeMoney typeMoney) {
    if (typeMoney == TypeMoney::Coin)
        RefreshNowCoins();
    else if (typeMoney == TypeMoney::Diamond)
        RefreshNowDiamonds();
}

// Income is paid every second without an event, so the label watches the balance, and formats it only when it moved.
void MoneyInformationPanel::OnUpdate() {
    // shownCoins starts as NaN, which is unequal to every number, so the test on the balance holds
    // until a first refresh has stored one.
    if (instance == this && PlayerData::IsInited() && PlayerData::DataResources().Coins() != shownCoins)
        RefreshNowCoins();
}

void MoneyInformationPanel::RefreshNowCoins() {
    if (!PlayerData::IsInited())
        return;
    // Stored unrounded, since OnUpdate compares it with the exact balance.
    shownCoins = PlayerData::DataResources().Coins();
    nowCoinsInfoText->SetText(GameHelper::FormatPrice(shownCoins));
}

void MoneyInformationPanel::RefreshNowDiamonds() {
    const auto diamonds = static_cast<double>(PlayerData::DataResources().Diamonds());
    diamondsInfoText->SetText(" " + GameHelper::FormatPrice(diamonds));
}

void MoneyInformationPanel::RefreshCoinsPerSecond(int planetId) {
    if (!PlayerData::IsInited())
        return;
    const PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    const CoinsPerSecond& income = PlayerData::DataResources().CoinsPerSecond();
    // planetId only settles which kind of planet this is. A reward planet shows the current
    // planet's own entry, and elsewhere the label shows the value that the whole income object
    // converts to.
    const bool onRewardPlanet = IsRewardPlanet(planetId == currentPlanet ? planets.GetIdCurrentPlanet() : planetId);
    ShowIncome(onRewardPlanet ? income[planets.GetIndexOfCurrentPlanet()] : static_cast<double>(income));
}

// Rounds down before formatting, so 904.5 is shown from 904. The text is translated on each call,
// which is why a change of language needs no more than a refresh.
void MoneyInformationPanel::ShowIncome(double coinsPerSecond) {
    const std::string amount = GameHelper::FormatPrice(std::floor(coinsPerSecond));
    coinsPerSecondInfoText->SetText(Format(Localizator::Translate("sec_income"), amount));
}

bool MoneyInformationPanel::HasNewWares() {
    // Having seen the offer silences only the timed offer. The pack and the two chests are asked
    // about regardless.
    const bool hasSeenOffer = PlayerData::DataStatistic().PlayerStatisticData().FirstSeenOfferInStore;
    return (!hasSeenOffer && IsRunning(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore)) ||
           CreaturePackController::IsCreaturePackAppearedInStore() ||
           MegaTapController::IsChestFirstAppearedInStore() || StrangeChestController::IsChestFirstAppearedInStore();
}

void MoneyInformationPanel::RefreshShopNotification() {
    notification->SetPriority(HasStoreNews() ? PriorityNotification::High : PriorityNotification::Off);
}

void MoneyInformationPanel::RefreshCPSWithAnim() {
    isFeedbackAnim = true;
    // This must come before the routine starts, because CountIncomeUp takes the new income as its
    // base.
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(false);

    // Glows from an earlier upgrade may still be swinging, and would fight the new ones over the
    // same alpha.
    Tween::KillAll(bgGlow);
    Tween::KillAll(raysGlow);
    bgGlow->SetAlpha(0);
    raysGlow->alpha = 0;
    feedbackContainer->SetActive(true);
    Tween::Fade(bgGlow, blinkAlpha, blinkTime).Eased(Ease::InOutSine).Loops(blinkSwings, Loop::Yoyo);
    Tween::Fade(raysGlow, 1, raysTime).Loops(2, Loop::Yoyo).Delay(countDelay);

    // Two counts at once would write to the label in turn, and the older one would hide the
    // container under the newer.
    animCPS.Stop();
    animCPS = StartRoutine(CountIncomeUp());
}

Routine MoneyInformationPanel::CountIncomeUp() {
    // For an income of 1000 this starts at 900. The first step shows 904, the tenth 946, and the
    // line after the loop the full 1000.
    double shown = PlayerData::DataResources().CoinsPerSecond() * countStart;
    co_await Seconds(countDelay);
    for (int step = 0; step < countSteps; ++step) {
        co_await RealSeconds(countStepTime);
        shown *= countGrowth;
        ShowIncome(shown);
    }
    // The income is read again, so the label ends on the exact figure even if it changed during
    // the count.
    ShowIncome(PlayerData::DataResources().CoinsPerSecond());
    feedbackContainer->SetActive(false);
}

void MoneyInformationPanel::InitSpecialCurrency() {
    Event<>& spaceMapOpened = GuiController::Instance()->OnOpenSpaceScreenEvent;
    specialCurrencyButton->ClickEvent.Add(this, &MoneyInformationPanel::SpecialCurrencyButtonPress);
    // The press is recorded in the helper and not in the panel, so each opening of the map looks
    // again whether the pulse should end.
    spaceMapOpened.Add(this, &MoneyInformationPanel::CheckSpecialCurrencyPressState);

    // Joining happens on the event's planet, and the way back from there leads over the space map.
    spaceMapOpened.Add(this, &MoneyInformationPanel::RefreshVisibleSpecialCurrencyIndicator);
    // Serves a player who joined earlier. If the indicator comes on here, the handler added just
    // above is taken off again.
    RefreshVisibleSpecialCurrencyIndicator();
}

void MoneyInformationPanel::RefreshVisibleSpecialCurrencyIndicator() {
    // While either condition fails the handler stays subscribed, and the next opening of the map
    // tries again.
    if (!ReadSpecialCurrency().hasJoined || !GameEventSystem::IsGameEventInProgress(TypeGameEvent::NewYear2020))
        return;
    GuiController::Instance()->OnOpenSpaceScreenEvent.Remove(
        this, &MoneyInformationPanel::RefreshVisibleSpecialCurrencyIndicator);
    ActivateSpecialCurrencyIndicator();
}

void MoneyInformationPanel::ActivateSpecialCurrencyIndicator() {
    SetActiveSpecialCurrencyContainer(true);
    // Removing first keeps a single subscription however often this public method is called.
    NewYearFeaturesHelper::OnSpecialCurrencyCountChanged.Remove(this, &MoneyInformationPanel::RefreshSpecialCurrency);
    NewYearFeaturesHelper::OnSpecialCurrencyCountChanged.Add(this, &MoneyInformationPanel::RefreshSpecialCurrency);
    RefreshSpecialCurrency();
}

void MoneyInformationPanel::RefreshSpecialCurrency() {
    specialCurrencyText->SetText(GameHelper::FormatPrice(ReadSpecialCurrency().count));
}

void MoneyInformationPanel::SetActiveSpecialCurrencyContainer(bool state) {
    specialCurrencyContainer->SetActive(state);
    // Stopping first returns the scale to 1 and leaves at most one pulse running, also when the
    // container is shown twice.
    StopSpecialCurrencyPulse();
    if (state && !ReadSpecialCurrency().wasPressed) {
        Tween::Scale(specialCurrencyContainer, specialCurrencySwell, specialCurrencySwellTime)
            .Loops(Tween::forever, Loop::Yoyo);
    }
}

void MoneyInformationPanel::SpecialCurrencyButtonPress() {
    NewYearFeaturesHelper::SetSpecialCurrencyWasPressed(true);
    StopSpecialCurrencyPulse();
}

void MoneyInformationPanel::CheckSpecialCurrencyPressState() {
    if (ReadSpecialCurrency().wasPressed)
        StopSpecialCurrencyPulse();
}

void MoneyInformationPanel::StopSpecialCurrencyPulse() {
    // Killing alone would leave the container at whatever size the pulse had reached, between 1
    // and 1.25.
    Tween::KillAll(specialCurrencyContainer);
    specialCurrencyContainer->SetScale(1);
}
