#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// A picture in its node's rectangle. On an axis where the node has no size, it takes the sprite's. Without a sprite it
// draws nothing, but can still block touches.
class Image : public Graphic {
public:
    // Auto slices a sprite that has slices, and fits any other inside the rectangle without distorting it.
    // Cover fills the rectangle undistorted, and crops.
    enum class Mode { Auto, Stretch, Cover, Tiled };
    // Where the filled part starts. The radial ones start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    void Fields(Binder& b) override;
    void Draw(Painter& painter, const DrawState& state) override;
    const Sprite* Picture() const override { return &sprite; }

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    // From 0 to 1; anything else is limited to that, and not-a-number counts as 0. A sliced picture that is filled
    // along an axis shrinks rather than being cut, so that a bar keeps its round end.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    Mode mode = Mode::Auto;
    Fill fill = Fill::Left;
    SpriteEffect effect = SpriteEffect::None;
    // The size of slices and tiles, relative to how they were drawn.
    float pieceScale = 1;
    // How far a tiled picture has moved, in tiles.
    Vec2 tileOffset{0};

protected:
    void OnBound() override;
    void DrawSprite(Painter& painter, const DrawState& state, const Sprite& shown, Color tint, SpriteEffect how) const;

private:
    void FitNode();

    Sprite sprite;
    float fillAmount = 1;
};
