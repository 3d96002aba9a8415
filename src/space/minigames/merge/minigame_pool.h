#pragma once

#include "engine/scene/layout.h"

class SpriteRenderer;
class Text;

namespace SpaceMergeMinigame {

// A label for time taken off, which floats up and fades.
class MinusTimeTextObject : public Component {
public:
    void Fields(Binder& b) override;

    void Spawn(Vec3 position);
    bool IsAvailable() const { return !isAnimated; }

private:
    Ref<SpriteRenderer> renderer;
    Ref<Text> textRenderer;
    bool isAnimated = false;
};

// Keeps such labels for reuse.
class MinigamePool : public Component {
public:
    void Fields(Binder& b) override;

    // Null when the screen is crowded with them already.
    Ref<MinusTimeTextObject> GetMinusTimeObject();

private:
    void OnCreate() override;
    Ref<MinusTimeTextObject> CreateNewObject();

    Layout minusTimePrefab;
    Ref<Node> container;
    std::vector<Ref<MinusTimeTextObject>> poolList;
};

} // namespace SpaceMergeMinigame
