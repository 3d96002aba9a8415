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
#include "tutorial/comics/comics_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"

REGISTER_COMPONENT(MainGameController);

void MainGameController::Fields(Binder& b) {
    b("gameController", gameController)("notificationIcon", notificationIcon);
    // TODO(field): all of these are required, and need no `if`, once their layouts are in screens/main.
    b.Optional("guiController", guiController).Optional("moneyInformationPanel", moneyInformationPanel);
    b.Optional("moneyObjectsPool", moneyObjectsPool).Optional("mergeCloudObjectPool", mergeCloudObjectPool);
    b.Optional("sparkObjectPool", sparkObjectPool).Optional("catsLifeZone", catsLifeZone);
    b.Optional("tutorialController", tutorialController).Optional("comicsController", comicsController);
}

void MainGameController::OnCreate() {
    // TODO(store): create the BoostersController.
    Log::SetEnabled(false);
    if (moneyObjectsPool)
        moneyObjectsPool->Init();
    if (mergeCloudObjectPool)
        mergeCloudObjectPool->Init();
    if (guiController)
        guiController->Init();
    gameController->Init();
    if (sparkObjectPool)
        sparkObjectPool->Init();
    if (tutorialController)
        tutorialController->Init();
    // TODO(store): OfferPurchasesController::Init.
    GameEventSystem::Init();
    if (comicsController)
        comicsController->Init();
    // TODO(store): CreaturePackController::Init, then BoosterIndicator::Init.
    if (moneyInformationPanel)
        moneyInformationPanel->Init();
    KorrimatLocator::getPlugin().OnImpressionTrackedEvent.Add(this, &Analytics::TrackAdsRevenue);
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest();
}

void MainGameController::OnStart() {
    if (catsLifeZone)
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
    if (!isGameActive || TutorialController::IsTutorialActive() || !PlayerData::IsInited())
        return;
    LocalNotification::CancelAllNotifications();
    if (paused)
        Reminders::Schedule(notificationIcon);
}
