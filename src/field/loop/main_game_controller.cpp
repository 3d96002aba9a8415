/*
 * Drives the main screen from creation to destruction. OnCreate initialises the controllers,
 * OnStart raises the static isGameActive flag and starts the field, and OnDestroy lowers the flag
 * again. Focus and pause events are ignored while the flag is down. Losing focus saves the
 * player's data, and a pause replaces the pending notifications with a fresh set from Reminders.
 */
#include "field/loop/main_game_controller.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "events/game_event_system.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/merge_cloud.h"
#include "field/creatures/spark.h"
#include "field/geometry/cats_life_zone.h"
#include "field/loop/game_controller.h"
#include "field/loop/reminders.h"
#include "field/money_panel/money_information_panel.h"
#include "field/money_panel/money_objects_pool.h"
#include "korrimat/device/local_notification.h"
#include "korrimat/game_analytics/analytics.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"
#include "store/boosters/booster_indicator.h"
#include "store/offers/offer_purchases_controller.h"
#include "store/packs/creature_pack_controller.h"
#include "tutorial/comics/comics_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"

REGISTER_COMPONENT(MainGameController);

void MainGameController::Fields(Binder& b) {
    b("gameController", gameController)("notificationIcon", notificationIcon);
    b("guiController", guiController)("moneyInformationPanel", moneyInformationPanel);
    b("moneyObjectsPool", moneyObjectsPool)("mergeCloudObjectPool", mergeCloudObjectPool);
    b("sparkObjectPool", sparkObjectPool)("catsLifeZone", catsLifeZone);
    b("tutorialController", tutorialController)("comicsController", comicsController);
    b("boosterIndicator", boosterIndicator);
    b("offerPurchasesController", offerPurchasesController)("creaturePackController", creaturePackController);
}

// The money and merge cloud pools are initialised before the GUI and the field. The field only
// starts in OnStart, after every Init here has run.
void MainGameController::OnCreate() {
    boostersController = std::make_unique<BoostersController>();
    // Play is too busy for a terminal to follow. The bug report and the console still hear everything.
    Log::SetTerminalQuiet(true);
    moneyObjectsPool->Init();
    mergeCloudObjectPool->Init();
    guiController->Init();
    gameController->Init();
    sparkObjectPool->Init();
    tutorialController->Init();
    offerPurchasesController->Init();
    GameEventSystem::Init();
    comicsController->Init();
    creaturePackController->Init();
    boosterIndicator->Init();
    moneyInformationPanel->Init();
    KorrimatLocator::getPlugin().OnImpressionTrackedEvent.Add(this, &Analytics::TrackAdsRevenue);
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest();
}

// What the game says as it ends, such as a last save that failed, is for the terminal too. Play is over with its
// screen.
void MainGameController::OnDestroy() {
    // The flag is static and outlives this component. Left set, it would let focus and pause
    // events through to the next main screen before its OnStart.
    isGameActive = false;
    Log::SetTerminalQuiet(false);
}

void MainGameController::OnStart() {
    // The life zone is initialised before the field starts. The flag is raised before it too, so
    // code reached from Start already sees IsGameActive() as true.
    catsLifeZone->Init();
    isGameActive = true;
    gameController->Start();
}

void MainGameController::OnFocus(bool hasFocus) {
    if (!isGameActive)
        return;
    if (hasFocus)
        LocalNotification::CancelAllNotifications();
    else
        PlayerData::Save();
}

void MainGameController::OnPause(bool paused) {
    // Scheduling reads PlayerData, so that has to be initialised first. During a tutorial
    // notifications are left untouched here, while OnFocus still saves.
    if (!isGameActive || TutorialController::IsTutorialActive() || !PlayerData::IsInited())
        return;
    // Runs on pause and on resume. Schedule only adds, so the old set has to go first.
    LocalNotification::CancelAllNotifications();
    if (paused)
        Reminders::Schedule(notificationIcon);
}
