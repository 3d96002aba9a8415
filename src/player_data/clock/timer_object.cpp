/*
 * Keeps a timer as a start and an end on the caller's clock, and works out everything else from
 * these two and the time passed in. Pausing changes neither of them; it only notes the moment, and
 * resuming shifts the span.
 */
#include "player_data/clock/timer_object.h"

#include "engine/core/archive.h"

void TimerObject::Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int> args) {
    TypeTimer = typeTimer;
    TimeStart = timeStart;
    TimeEnd = timeEnd;
    TimerProperties = std::move(args);
}

void TimerObject::Stop(double currentTime) {
    isDone = true;
    // The start goes first, because GetFullTime reads both ends. A span of 100 to 160 stopped at
    // 130 becomes 70 to 130.
    TimeStart = currentTime - GetFullTime();
    TimeEnd = currentTime;
}

void TimerObject::SetPause(bool value, double currentTime) {
    if (isPause == value)
        return;
    isPause = value;
    if (isPause) {
        pauseTime = currentTime;
    } else {
        // Both ends move by the length of the pause, so the time left is what it was when the
        // pause began.
        TimeStart += currentTime - pauseTime;
        TimeEnd += currentTime - pauseTime;
    }
}

void TimerObject::Restart(double currentTime) {
    RestartWithNewDuration(currentTime, GetFullTime());
}

void TimerObject::RestartWithNewDuration(double currentTime, double duration) {
    isDone = false;
    isPause = false;
    TimeStart = currentTime;
    TimeEnd = currentTime + duration;
}

float TimerObject::GetProgress(double currentTime) const {
    // A span of no length counts as finished, which also avoids a division by zero.
    if (isDone || GetFullTime() == 0)
        return 1;
    return static_cast<float>(1 - GetTimeLeft(currentTime) / GetFullTime());
}

void TimerObject::SetCurrentProgress(float amount, double currentTime) {
    const double duration = GetFullTime();
    TimeStart = currentTime - duration * amount;
    TimeEnd = TimeStart + duration;
}

void TimerObject::Move(double seconds) {
    TimeStart += seconds;
    TimeEnd += seconds;
    pauseTime += seconds;
}

void TimerObject::Fields(Archive& a) {
    a("TypeTimer", TypeTimer)("TimeStart", TimeStart)("TimeEnd", TimeEnd)("TimerProperties", TimerProperties);
    a("MadeOffTheClock", Making.OffTheClock)("MadeOnBoot", Making.Boot)("MadeAtBootSeconds", Making.BootSeconds);
    a("MadeAtClockTime", Making.ClockTime);
}
