/*
 * Turns the rocket's speed into flame length, exhaust pace and star streaks. SetSpeed is meant to
 * be called over and over: each call draws new random lengths, which makes the flames flicker. It
 * also brings back what Disable hid.
 */
#include "space/minigames/asteroids/rocket_animator.h"

#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/scene/binder.h"
#include "player_data/clock/timer_object.h"
#include "space/missions/missions.h"

REGISTER_COMPONENT(RocketAnimator);
REGISTER_COMPONENT(RocketAcceleration);

namespace {

constexpr float shortestFlame = 0.6f;
constexpr float flamePerSpeed = 0.2f;
constexpr float flicker = 0.1f;
constexpr float streaksPerSpeed = 1.2f;

} // namespace

void RocketAnimator::Fields(Binder& b) {
    b("fireImages", fireImages)("exhaust", exhaust)("speedLines", speedLines);
}

void RocketAnimator::SetSpeed(float speed) {
    // At speed 0.1 a flame is scaled to between 0.62 and 0.72, at speed 4 to between 1.4 and 1.5.
    for (const Ref<Node>& fire : fireImages)
        fire->SetScale(Vec2(1, shortestFlame + flamePerSpeed * speed + Random().Float(0, flicker)));
    exhaust->SetActive(true);
    exhaust->timeScale = 1 + speed;
    speedLines->timeScale = 1 + speed;
    // Fully opaque from a speed of about 0.83.
    speedLines->SetAlpha(Clamp01(speed * streaksPerSpeed));
}

void RocketAnimator::Disable() {
    for (const Ref<Node>& fire : fireImages)
        fire->SetScale(0);
    exhaust->SetActive(false);
    speedLines->SetAlpha(0);
}

void RocketAcceleration::Fields(Binder& b) {
    b.Action("OnClick", this, &RocketAcceleration::OnClick);
}

void RocketAcceleration::OnClick() const {
    Log::Info("Скипнули время");
    // The timer can be null, so it is checked before its end is read.
    if (const std::shared_ptr<TimerObject> timer = Missions::Timer())
        Log::Info("The mission ends at {}", timer->TimeEnd);
}
