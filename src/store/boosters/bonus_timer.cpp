/*
 * Starts a clock timer for a bonus, or lengthens the one that runs instead of adding a second.
 */
#include "store/boosters/bonus_timer.h"

#include "player_data/clock/time_controller.h"

void BonusTimer::Extend(TypeTimer type, double seconds) {
    ITimeController& clock = TimeController::Instance();
    // IsRunning first drops a finished timer, so the other branch starts afresh. With 100 seconds
    // left, adding 60 puts the end 160 seconds from now.
    if (IsRunning(type))
        clock.GetTimer(type)->TimeEnd = clock.GetCurrentTime() + TimeLeft(type) + seconds;
    else
        clock.CreateTimer(type, seconds);
}

bool BonusTimer::IsRunning(TypeTimer type) {
    ITimeController& clock = TimeController::Instance();
    const std::shared_ptr<TimerObject> timer = clock.GetTimer(type);
    if (timer && timer->IsDone())
        clock.DestroyTimer(timer);
    return timer && !timer->IsDone();
}

double BonusTimer::TimeLeft(TypeTimer type) {
    const ITimeController& clock = TimeController::Instance();
    const std::shared_ptr<TimerObject> timer = clock.GetTimer(type);
    return timer ? std::max(clock.GetTimeLeft(timer), 0.0) : 0;
}
