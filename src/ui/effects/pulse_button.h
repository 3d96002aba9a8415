#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"

// Shrinks and springs back when pressed; another press starts it over.
class PulseButton : public Component, public PressHandler {
public:
    void Fields(Binder& b) override;

private:
    void OnPointerDown(PointerEvent&) override;
    void BlinkDivider();

    Ref<Node> pulsed; // Its own node unless the layout names another.
    float pulseScale = 0.8f;
    float pulseTime = 0.25f;
    Ref<Image> smallDivider;

    Tween sequence;
};
