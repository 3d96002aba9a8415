#pragma once

#include "engine/ui/image.h"

// A picture in the world, at its own size, with its pivot on the node. Its element in layouts is <Sprite>.
class SpriteRenderer : public Graphic {
public:
    void Fields(Binder& b) override;
    void Draw(Painter& painter, const DrawState& state) override;
    const Sprite* Picture() const override { return &sprite; }

    // The box that it covers, in world units.
    Rect Bounds() const;

    Sprite sprite;
    SpriteEffect effect = SpriteEffect::None;
    bool flipX = false;
};
