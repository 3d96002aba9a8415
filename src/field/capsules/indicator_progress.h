#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class FadingTooltip;
class Text;

// A round timer of the main screen: a picture that fills, the seconds left, and another face for a full field.
class IndicatorProgress : public Component {
public:
    void Fields(Binder& b) override;

    // The share that has passed of so many seconds.
    void SetFillAmmount(float amount, float fullTime);
    void SetFullImage(bool value);

    // The capsule timer's own: shows off the new time after an upgrade, and offers the boost.
    void ShowAnimation();
    void OpenCapsuleBoostPopup();

private:
    void OnEnable() override;
    void OnStart() override;

    void CheckTooltipFull();
    void RefreshBoost();
    void ShowPlanetCapsule();

    Ref<Image> filledCapsule;
    Ref<Image> ring; // Fills round the dial as the capsule does.
    Ref<Node> timerGroup;
    Ref<Text> timerText;

    // Other timers leave out all of these.
    bool timesCapsules = false;
    Ref<Node> fullTextImage;
    Ref<FadingTooltip> tooltip;
    Ref<Image> shineImage;
    Ref<Text> timeTextImage;
    Ref<Node> boostGlow;
    Ref<Node> boostIndicator;
    Ref<Node> boostIndicatorExperiment;

    Tween anim;
    bool isFull = false;
};
