#pragma once

#include "engine/tween/tween.h"
#include "ui/popups/base_popup.h"

class Particles;
class Text;

// Turns the hourglass in a flurry of snow, and then presents the amber that the booster has already paid.
class RewindTimeUpgradePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(double amberReward) { countAmberReward = amberReward; }
    void Show() override;

private:
    void Disposing() override { rewinding.Kill(); }
    void ShowTimeLeft(double seconds);
    void GiveReward();

    Ref<Node> sandClock;
    Ref<Particles> snowParticles;
    Ref<Text> timerText;
    float duration = 2;
    float sandClockRotationAngle = -360;
    float snowMinSpeed = 1;
    float snowMaxSpeed = 3;
    Curve snowSpeedCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};

    double countAmberReward = 0;
    Tween rewinding;
};
