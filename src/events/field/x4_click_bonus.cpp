/*
 * Keeps the whole bonus in one EventX2Click timer that is looked up on each call, so nothing here
 * can disagree with it.
 */
#include "events/field/x4_click_bonus.h"

#include "engine/core/math.h"
#include "player_data/clock/time_controller.h"

namespace {

constexpr double bonusSeconds = 90;

std::shared_ptr<TimerObject> Timer() {
    return TimeController::Instance().GetTimer(TypeTimer::EventX2Click);
}

} // namespace

void X4ClickBonus::Start() {
    // The old timer goes first: a second start gives 90 seconds again, not 90 more.
    if (const auto timer = Timer())
        TimeController::Instance().DestroyTimer(timer);
    TimeController::Instance().CreateTimer(TypeTimer::EventX2Click, bonusSeconds);
}

bool X4ClickBonus::IsRunning() {
    const auto timer = Timer();
    return timer && !timer->IsDone();
}

double X4ClickBonus::TimeLeft() {
    return IsRunning() ? std::max(0.0, TimeController::Instance().GetTimeLeft(Timer())) : 0;
}

// With 45 seconds left this is 45 / 90 = 0.5.
float X4ClickBonus::ShareLeft() {
    return Clamp01(static_cast<float>(TimeLeft() / bonusSeconds));
}
