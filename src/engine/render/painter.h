#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/pixels.h"

#include <span>

struct SDL_Rect;

// Records what graphics draw, which needs no video device, and then sends it to one. Shapes with the same texture and
// clip become one draw call, also across others that lie elsewhere on the picture: a shape joins the latest such call
// if nothing drawn since covers any of its place. Positions are pixels, y up.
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

    int DrawCalls() const { return static_cast<int>(used); }
    int Triangles() const;

    // Draws the picture in the middle of the window, or into memory. The window goes on showing the last picture
    // while a page that this one needs is decoded on another thread.
    void Show(Color background, Color bars) const;
    // Bars beside a picture narrower than the window, on the device's target, take up the picture's own edges,
    // softened and dimmed, as if the scene went on past them. `picture` is in the target's pixels, y down.
    static void FillBarsBeside(const SDL_Rect& picture);
    // How many pictures Show has held back so far, of all painters.
    static int PicturesHeld();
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
        Rect bounds;             // Of all its shapes.
        std::vector<Rect> areas; // A few that cover all its shapes more closely.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        int triangles = 0;
    };

    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds);
    bool PrepareTextures() const;
    void UploadTextures() const;
    void Submit() const;

    Vec2 size{0};
    Rect clip;
    std::vector<Batch> batches;
    size_t used = 0; // Batches are kept from picture to picture, so that their memory is.
};
