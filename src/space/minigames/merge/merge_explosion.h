#pragma once

#include "engine/scene/node.h"

#include <optional>

class SpriteRenderer;

namespace SpaceMergeMinigame {

// The wave of light where two planets have merged.
class MergeExplosion : public Component {
public:
    void Fields(Binder& b) override;

    void Explode();
    bool IsAvailable() const { return !isLocked; }

private:
    void SetBurning(bool value);

    Ref<SpriteRenderer> explosionImage;
    Ref<Node> particleSystem;

    std::optional<Color> explosionColor; // The picture's own, before the first explosion has faded it.
    bool isLocked = false;
};

} // namespace SpaceMergeMinigame
