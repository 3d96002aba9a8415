/*
 * Measures the time since the last touch each frame and reports it to the achievement data at two
 * thresholds, then switches itself off after the longer one.
 */
#include "tutorial/idle_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"

REGISTER_COMPONENT(IdleController);

namespace {

// In seconds.
constexpr int shortRest = 10;
constexpr int longRest = 25;

} // namespace

void IdleController::OnStart() {
    lastTouchTime = Time::Now();
    // Without player data, or once the achievement has been earned, the component does not update
    // at all.
    SetEnabled(PlayerData::IsInited() && !PlayerData::DataAchievement().PlayerAlreadyDidNothing());
}

void IdleController::OnUpdate() {
    if (!Input::Touches().empty())
        lastTouchTime = Time::Now();
    const double rest = Time::Now() - lastTouchTime;
    // Between 10 and 25 seconds this reports the same 10 on every frame; a touch brings the rest
    // back to zero.
    if (rest > shortRest)
        PlayerData::DataAchievement().SetIdleTime(shortRest);
    if (rest > longRest) {
        PlayerData::DataAchievement().SetIdleTime(longRest);
        SetEnabled(false);
    }
}
