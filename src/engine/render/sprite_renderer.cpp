/*
 * Draws a sprite's frame as one quad and reports its world box, both from the same BoxOf, so that
 * the two agree on pivot and mirroring.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

static const bool registeredSprite = ComponentType::Register<SpriteRenderer>("Sprite", true);

namespace {

// Mirrored, its left side lies on the right.
Rect BoxOf(const SpriteFrame& frame, float unit, bool flipX) {
    // A frame 100 wide with its pivot at 0.25 and a unit of 1 runs from -25 to 75; mirrored, from
    // 25 to -75.
    const Vec2 size = frame.size * unit * Vec2(flipX ? -1 : 1, 1);
    return {-size * frame.pivot, size * (1.0f - frame.pivot)};
}

} // namespace

void SpriteRenderer::Fields(Binder& b) {
    Graphic::Fields(b);
    b("sprite", sprite)("effect", effect)("flipX", flipX);
}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
    if (const SpriteFrame* frame = sprite.Frame())
        painter.Quad(*frame, state.toScreen, BoxOf(*frame, state.canvasUnit, flipX), {state.Faded(color), effect});
}

Rect SpriteRenderer::Bounds() const {
    const SpriteFrame* frame = sprite.Frame();
    return node->ToWorld().Bounds(frame ? BoxOf(*frame, CanvasUnit(), flipX) : Rect());
}
