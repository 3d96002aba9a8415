#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/pixels.h"

#include <span>

// Records what graphics draw, which needs no video device, and then sends it to one. Consecutive shapes with the same
// texture and clip become one draw call. Positions are pixels, y up.
class Painter {
public:
    // The colour that a picture is multiplied by, and what else is done to it.
    struct Tint {
        Color color;
        SpriteEffect effect = SpriteEffect::None;
    };
    static constexpr Rect whole{Vec2(0), Vec2(1)};

    // Starts an empty picture.
    void Begin(Vec2 pictureSize);
    // Cuts off what follows. A shape wholly outside is not even recorded.
    void SetClip(const Rect& area);

    // Stretches a part of a frame, in fractions with y up, over a box.
    void Quad(const SpriteFrame& frame, const Affine& toScreen, const Rect& box, Tint tint, const Rect& part = whole);
    // The same, cut to triangles that all share the first of the points, which are fractions of the box.
    void Fan(const SpriteFrame& frame, const Affine& toScreen, const Rect& box, Tint tint, const Rect& part,
             std::span<const Vec2> points);

    int DrawCalls() const { return static_cast<int>(batches.size()); }
    int Triangles() const { return static_cast<int>(indices.size() / 3); }

    // Draws the picture in the middle of the window, or into memory.
    void Show(Color background, Color bars) const;
    Pixels Render(Color background) const;
    // A frame's own pixels, read back from the device.
    static Pixels Read(const SpriteFrame& frame);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        Rect clip;
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        int vertexCount = 0;
        int indexCount = 0;
    };

    Batch& BatchFor(const std::shared_ptr<Texture>& texture);
    void UploadTextures() const;
    void Submit() const;

    Vec2 size{0};
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices; // Counted from their batch's first vertex.
    std::vector<Batch> batches;
};
