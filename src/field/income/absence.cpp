#include "field/income/absence.h"

#include "engine/core/run_statics.h"
#include "game_data/kinds.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"

namespace {

std::optional<Absence> unsettled;
double secondsBeforeLastSync = 0;

Absence BeginningAt(double savedTime) {
    Absence absence;
    for (const std::shared_ptr<TimerObject>& timer : TimeController::Instance().GetAllTimers()) {
        // One begun after the player left, as on a clock that had yet to hear from the server, ran during none of it.
        const bool ranMeanwhile = !timer->IsDone() && timer->TimeStart <= savedTime;
        const double left = ranMeanwhile ? std::max(timer->GetTimeLeft(savedTime), 0.0) : 0;
        const int property = timer->TimerProperties.empty() ? 0 : timer->TimerProperties.front();
        if (timer->TypeTimer == TypeTimer::DoubleCoinsTimer)
            absence.doubleCoinsLeft.try_emplace(static_cast<TypeCoins>(property), left);
        else if (timer->TypeTimer == TypeTimer::StrangeChest)
            absence.strangeChestLeft = left;
        else if (timer->TypeTimer == TypeTimer::BoosterTimer && property == static_cast<int>(TypeBooster::Money2xTimer))
            absence.boosterLeft = left;
    }
    return absence;
}

// Moves the time since the last save into the unsettled absence, and gives its length.
//
// A clock that is behind the last save has been set back, and its time up to the save was paid already: the time of the
// last save never moves back, and until the clock has passed it again, nobody has been away.
double Measure() {
    const double savedTime = PlayerData::GetSyncTimeOfLastSave();
    const double now = TimeController::Instance().GetCurrentTime();
    const double away = std::max(now - savedTime, 0.0);
    PlayerData::SetSyncTimeOfLastSave(savedTime + away);
    if (savedTime > 0) {
        if (!unsettled)
            unsettled = BeginningAt(savedTime);
        unsettled->seconds += away;
    }
    return away;
}

void MeasureOnSync() {
    if (PlayerData::IsInited())
        secondsBeforeLastSync = Measure();
}

} // namespace

void Absence::Watch() {
    SynchronizedTime::OnSynchronized.Hook(Application(), &MeasureOnSync);
}

double Absence::SecondsBeforeLastSync() {
    return secondsBeforeLastSync;
}

std::optional<Absence> Absence::Take() {
    Measure();
    return std::exchange(unsettled, std::nullopt);
}

void Absence::Forget() {
    unsettled.reset();
    secondsBeforeLastSync = 0;
}
FORGOTTEN_WITH_THE_RUN(Absence::Forget);
