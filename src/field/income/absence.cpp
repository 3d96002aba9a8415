#include "field/income/absence.h"

#include "engine/core/run_statics.h"
#include "game_data/kinds.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"

#include <algorithm>
#include <limits>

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
// A clock found behind the last save has begun it anew already, as every moment of the save (ClockStamps): nobody knows
// how long the player was away then, so that time counts for nothing, and what comes after it counts in full. Where the
// machine's boot clock can tell, the absence is no longer than it says: a clock that was set back and is put right
// passes again through hours that were paid before it went back.
double Measure() {
    const double savedTime = PlayerData::GetSyncTimeOfLastSave();
    const double now = TimeController::Instance().GetCurrentTime();
    const double away = std::min(std::max(now - savedTime, 0.0),
                                 PlayerData::BootSecondsSinceLastSave().value_or(std::numeric_limits<double>::max()));
    PlayerData::SetSyncTimeOfLastSave(now);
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
