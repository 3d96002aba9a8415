#pragma once

#include "engine/scene/node.h"

// Lets its node be lifted above a blurred backdrop and put back, keeping its place and size on the way.
class UnblurUiElement : public Component {
public:
    // Notes where the node belongs.
    void Init();

    void SetNewParent(Ref<Node> newParent);
    void SetDefaultParent() { SetNewParent(parentDefault); }

private:
    Ref<Node> parentDefault;
    Vec2 scale{1};
    Vec2 position{0};
    Vec2 size{0};
    Vec2 pivot{0.5f};
};
