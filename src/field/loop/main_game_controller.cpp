#include "field/loop/main_game_controller.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "events/game_event_system.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "field/loop/reminders.h"
#include "korrimat/device/local_notification.h"
#include "korrimat/game_analytics/analytics.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"

REGISTER_COMPONENT(MainGameController);

void MainGameController::Fields(Binder& b) {
    b("gameController", gameController)("notificationIcon", notificationIcon);
}

void MainGameController::OnCreate() {
    // TODO(store): create the BoostersController.
    Log::SetEnabled(false);
    // TODO(field): MoneyObjectsPool::Init, MergeCloudObjectsPool::Init, GuiController::Init.
    gameController->Init();
    // TODO(field): SparkObjectPool::Init.
    // TODO(tutorial): TutorialController::Init.
    // TODO(store): OfferPurchasesController::Init.
    GameEventSystem::Init();
    // TODO(tutorial): ComicsController::Init.
    // TODO(store): CreaturePackController::Init, then BoosterIndicator::Init.
    // TODO(field): MoneyInformationPanel::Init.
    KorrimatLocator::getPlugin().OnImpressionTrackedEvent.Add(this, &Analytics::TrackAdsRevenue);
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest();
}

void MainGameController::OnStart() {
    // TODO(field): CatsLifeZone::Init.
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
    // TODO(tutorial): also return while TutorialController::IsTutorialActive.
    if (!isGameActive || !PlayerData::IsInited())
        return;
    LocalNotification::CancelAllNotifications();
    if (paused)
        Reminders::Schedule(notificationIcon);
}
