#pragma once

#include "engine/scene/component.h"

// Makes its node a distant layer, which follows only a share of the map's movement and zoom.
class Parallax : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnLateUpdate() override;

    Ref<Node> map;
    float share = 0.5f;
};
