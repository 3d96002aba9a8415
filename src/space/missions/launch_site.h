#pragma once

#include "engine/scene/node.h"

// The scenery of the mission popup: the rocket on its pad, and the ground that falls away when it takes off.
class LaunchSite : public Component {
public:
    void Fields(Binder& b) override;

    void ShowOnPad();
    void ShowInFlight();
    void TakeOff();

private:
    void Pose(float groundY, float rocketY);

    Ref<Node> ground;
    Ref<Node> rocket;
    Ref<Node> smoke;
    // The heights of both while the rocket flies. On the pad they are 0.
    float groundFlightY = 0;
    float rocketFlightY = 0;

    Scope takingOff;
};
