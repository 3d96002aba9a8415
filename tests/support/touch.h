#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

// The first active node of a name, on the screen or kept across screens.
inline Ref<Node> FindActiveNode(std::string_view name, const Node* below = nullptr) {
    if (!below) {
        const Ref<Node> found = FindActiveNode(name, &Scene::LastingRoot());
        return found ? found : FindActiveNode(name, &Scene::ScreenRoot());
    }
    for (const Ref<Node>& child : below->Children()) {
        if (!child->IsActive())
            continue;
        if (const Ref<Node> found = child->Name() == name ? child : FindActiveNode(name, child))
            return found;
    }
    return nullptr;
}

// Touches the middle of that node, through the real hit test.
inline void TapNode(std::string_view name) {
    Scene::Arrange();
    const Vec2 point = FindActiveNode(name)->ScreenRect().Center();
    Input::Press(0, point);
    Input::Release(0, point);
    PlayFrames(4);
}
