/*
 * Poses the rocket scene on the pad or in flight, or plays the way between. Both still poses go
 * through Pose, which cuts short a take-off under way.
 */
#include "space/missions/launch_site.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(LaunchSite);

void LaunchSite::Fields(Binder& b) {
    b("ground", ground)("rocket", rocket)("smoke", smoke);
    b("groundFlightY", groundFlightY)("rocketFlightY", rocketFlightY);
}

void LaunchSite::ShowOnPad() {
    Pose(0, 0);
}

void LaunchSite::ShowInFlight() {
    Pose(groundFlightY, rocketFlightY);
}

void LaunchSite::TakeOff() {
    constexpr float seconds = 2;
    // Must come first: it ends the old tweens and hides the smoke that is lit next.
    ShowOnPad();
    smoke->SetActive(true);
    Tween::MoveY(ground, groundFlightY, seconds).Eased(Ease::InCubic).EndsWith(&takingOff);
    Tween::MoveY(rocket, rocketFlightY, seconds * 1.5f).Eased(Ease::InOutBack).EndsWith(&takingOff);
}

void LaunchSite::Pose(float groundY, float rocketY) {
    takingOff.End();
    smoke->SetActive(false);
    ground->SetPosition(Vec2(0, groundY));
    rocket->SetPosition(Vec2(0, rocketY));
}
