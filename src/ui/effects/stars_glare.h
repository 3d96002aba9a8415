#pragma once

#include "engine/scene/node.h"

// Glints that glide over something shiny, pause, and glide again.
class StarsGlare : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void OnDisable() override;

    void Glide(Ref<Node> star);

    // The way, in the pivot's own space.
    Ref<Node> pivodObject;
    Vec2 fromPosition{0};
    Vec2 toPosition{0};
    float timeMove = 1;
    float timePause = 1;
    std::vector<Ref<Node>> starsTransform;

    Scope glides;
};
