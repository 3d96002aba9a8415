#pragma once

#include "engine/input/pointer.h"

#include <optional>

// Squashes flat and bounces back when pressed, unless its node is in motion already.
class AnimateButton : public Component, public PressHandler {
public:
    // The same without a press, if the node is active.
    void HardStartAnimation();

private:
    void OnPointerDown(PointerEvent&) override { HardStartAnimation(); }

    std::optional<Vec2> initialScale;
};
