/*
 * Turns saved timers into plain yes-or-no waits, where a timer that is absent or done counts as
 * not running.
 */
#include "store/chests/cooldown.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "player_data/clock/time_controller.h"

bool Cooldown::IsRunning(TypeTimer type) {
    const auto timer = TimeController::Instance().GetTimer(type);
    return timer && !timer->IsDone();
}

void Cooldown::Restart(TypeTimer type, double seconds) {
    ITimeController& clock = TimeController::Instance();
    // The old timer goes first and its rest is not carried over: with 40 seconds left, a restart
    // of 60 gives 60, not 100.
    if (const auto old = clock.GetTimer(type))
        clock.DestroyTimer(old);
    clock.CreateTimer(type, seconds);
}

bool Cooldown::AreFieldOffersPaused() {
    return IsRunning(TypeTimer::UpgradeCreatureAndChestDelay);
}

void Cooldown::PauseFieldOffers() {
    constexpr double pauseSeconds = 60;
    if (!RemoteUpgradeBalanceHelper::IsExperimentActive())
        Restart(TypeTimer::UpgradeCreatureAndChestDelay, pauseSeconds);
}
