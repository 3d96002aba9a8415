#pragma once

#include "engine/scene/node.h"

// Enlarges its node on a display narrower than the one it was made for, and shrinks it on a wider one.
class ScreenRelatedScaleSize : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void Rescale();

    Vec2 baseScreenSize{320, 480};
    Vec2 baseScale{1};
};
