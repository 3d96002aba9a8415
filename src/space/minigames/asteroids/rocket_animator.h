#pragma once

#include "engine/scene/node.h"

class Particles;

// Shows how fast the rocket goes: its flames grow, and the stars begin to streak.
class RocketAnimator : public Component {
public:
    void Fields(Binder& b) override;

    void SetSpeed(float speed);
    void Disable();

private:
    std::vector<Ref<Node>> fireImages;
    Ref<Particles> exhaust;
    Ref<Particles> speedLines;
};

// A button for skipping time that so far only says that it was pressed.
class RocketAcceleration : public Component {
public:
    void Fields(Binder& b) override;

    void OnClick() const;
};
