#pragma once

#include "engine/scene/node.h"

// Jelly squeezes one way as it stretches the other; a ball swells evenly. Sin and Cos are a quarter of a turn apart.
enum class TypeConversionButton { JellySin = 0, JellyCos = 1, BallSin = 2, BallCos = 3 };

// Makes its node wobble. In layouts: typeButton, speed, rangeForceX, rangeForceY, sizeDefault and pause.
class ConversionButton : public Component {
public:
    void Fields(Binder& b) override;

    // While paused it stands at the scale that it was placed with.
    void SetPause(bool value) { Pause = value; }

    float Speed = 5; // Radians a second.
    float RangeForceX = 0.05f;
    float RangeForceY = 0.05f;
    float SizeDefault = 1.05f; // The scale it wobbles about; -1 for the one it was placed with.
    bool Pause = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    TypeConversionButton typeButton = TypeConversionButton::JellySin;
    Vec2 scaleDefault{1};
    Vec2 baseLocalScale{1};
};
