/*
 * Takes the starter offer through its life: it waits for enough opened creatures, runs for a day,
 * then stays in the store for 48 hours. Progress is read from the timers of TimeController: no
 * timer means not offered yet, a running one means on offer, a done one means over. Init goes on
 * from whichever of these it finds. Of the second offer, only the timer is looked up and stopped
 * here.
 */
#include "store/offers/offer_purchases_controller.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/catalogue/goods.h"
#include "store/catalogue/store_items.h"
#include "store/offers/starter_offers.h"
#include "store/purchasing/store_logic.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(OfferPurchasesController);

namespace {

constexpr double offerSeconds = 24 * 3600;
constexpr double secondsInStore = 48 * 3600;
constexpr float secondsBeforePopup = 1;
constexpr int creaturesForOffer = 7;
constexpr int creaturesForOfferOfRemoteBalance = 9;

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

void ShowOfferButton(bool value) {
    GuiController::Instance()->MainGameWindow().SetActiveOfferPurchaseButton(value);
}

// Buying the offer ends it at once, and other goods are ignored. The starter offer must be in the
// catalogue, because the row is used without a check.
void BuyCompliteHandler(int, TypeMoney, const std::string& id) {
    if (id == StoreItems::GetByNameKey(Goods::starterOffer)->Key())
        OfferPurchasesController::StopFirstOfferPurchase();
}

} // namespace

void OfferPurchasesController::Fields(Binder& b) {
    b("firstOpenOfferPurchaseSound", firstOpenOfferPurchaseSound);
}

void OfferPurchasesController::Init() {
    // Hidden before the test for no ads, so that the early return leaves it hidden.
    ShowOfferButton(false);
    if (PlayerData::DataResources().NoAds())
        return;
    StoreController::Instance().BuyCompliteEvent.Add(this, BuyCompliteHandler);
    StartCheckFirstOfferPurchase();
}

std::shared_ptr<TimerObject> OfferPurchasesController::GetFirstOfferTimer() {
    return TimeController::Instance().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds);
}

std::shared_ptr<TimerObject> OfferPurchasesController::GetSecondOfferTimer() {
    return TimeController::Instance().GetTimer(TypeTimer::SecondOfferPurchase);
}

void OfferPurchasesController::StartCheckFirstOfferPurchase() {
    // Without a timer the offer has yet to be made, and the check moves to the end of each region
    // change. The flag for the extra run is read and set in one step, and only for a finished
    // timer, so the extra run is given once.
    const auto timer = GetFirstOfferTimer();
    if (!timer)
        return GameController::Instance()->ChangeRegionFinishedEvent.Add(this,
                                                                         &OfferPurchasesController::RegionChanged);
    // An offer that ended in a version without the flag gets one more run.
    if (timer->IsDone() && !std::exchange(Statistics().fixOfferTimer, true))
        timer->Restart(Now());
    // Has to follow the restart: the stay in the store begins only if the offer's timer is done,
    // and one that runs again must not begin it.
    StartOfferInStoreTimer();
    ShowOfferButton(!timer->IsDone());
}

void OfferPurchasesController::RegionChanged() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    const int needed =
        RemoteUpgradeBalanceHelper::IsExperimentActive() ? creaturesForOfferOfRemoteBalance : creaturesForOffer;
    // The current region must have id 0, with at least 7 creatures opened, or 9 in the experiment.
    // With 6 the handler stays subscribed and looks again after the next region change.
    if (planet.GetIdCurrentRegion() != 0 || planet.PlanetProgressData().GetNumberOpenedCreatures() < needed)
        return;
    // From here on the popup system holds the request. Leaving the event first keeps a later
    // region change from asking for the same popup again.
    GameController::Instance()->ChangeRegionFinishedEvent.Remove(this);
    PopupSystem::Instance().GetLonelyPopupsManager().OpenLonelyPopup<FirstOfferPurchasePopup>(
        this, [] { return !GetFirstOfferTimer() && !PlayerData::DataResources().NoAds(); },
        [this](FirstOfferPurchasePopup&) { StartFirstOffer(); }, secondsBeforePopup);
}

// The popup starts the timer once the player can see it.
void OfferPurchasesController::StartFirstOffer() {
    // Set as the offer is made, so that StartCheckFirstOfferPurchase does not give it the extra
    // run once it has ended.
    Statistics().fixOfferTimer = true;
    TimeController::Instance()
        .CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds, offerSeconds)
        ->SetPause(true, Now());
    SoundController::Play2D(firstOpenOfferPurchaseSound);
}

void OfferPurchasesController::StopFirstOfferPurchase() {
    ShowOfferButton(false);
    if (const auto timer = GetFirstOfferTimer())
        timer->Stop(Now());
    // Has to come after Stop, because it does nothing while the offer's timer is not done.
    StartOfferInStoreTimer();
    GuiController::Instance()->GetUsersPathMainMenuButtons()->Refresh();
    PlayerData::Save(true);
}

void OfferPurchasesController::StopSecondOfferPurchase() {
    if (const auto timer = GetSecondOfferTimer())
        timer->Stop(Now());
    PlayerData::Save(true);
}

void OfferPurchasesController::StartOfferInStoreTimer() {
    constexpr TypeTimer inStore = TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore;
    const auto offer = GetFirstOfferTimer();
    if (!offer || !offer->IsDone() || PlayerData::DataResources().NoAds())
        return;
    // The flag is spent only when no timer is found, and once it is spent no other stay is begun,
    // even if the timer is gone by then.
    if (!TimeController::Instance().GetTimer(inStore) && !std::exchange(Statistics().FixOfferTimerInStore, true))
        TimeController::Instance().CreateTimer(inStore, secondsInStore);
}
