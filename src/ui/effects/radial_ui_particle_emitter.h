#pragma once

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

class Image;

// An endless burst of sparks from the node's centre. They are copies of one image, made once and flown again and again.
class RadialUIParticleEmitter : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { flights.End(); }

    void Fly(Ref<Image> particle);
    Color RandomColor() const;

    Ref<Image> particleReference;
    int count = 10;
    float radius = 100;
    float flightTime = 1;
    // The evenly spaced stops of a gradient.
    std::vector<Color> randomColor{Color::White()};
    Curve randomScale;
    float minScale = 10;
    float maxScale = 20;

    std::vector<Ref<Image>> particles;
    Scope flights;
};
