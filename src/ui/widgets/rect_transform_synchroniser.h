#pragma once

#include "engine/scene/node.h"

// Keeps one node the size of another, looking a few times a second.
class RectTransformSynchroniser : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void Follow();

    Ref<Node> example;
    Ref<Node> currentTransform;
    Vec2 lastRect{0};
};
