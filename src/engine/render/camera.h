#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

// The part of the window that the game fills, in pixels, with y up from its lower left corner.
class Display {
public:
    // What layouts are made for. A canvas is at least this large, and longer on one axis where the window is.
    static constexpr Vec2 referenceSize{720, 1280};

    static Vec2 Size() { return size; }
    static float PixelsPerCanvasUnit() { return std::min(size.x / referenceSize.x, size.y / referenceSize.y); }
    static inline Event<> ResizedEvent;

    // A window narrower than 9:21 or wider than 3:4 gets bars.
    static void FitInto(Vec2 windowSize);

private:
    static inline Vec2 size = referenceSize;
};

// The one camera. It shows a world unit as 128 canvas units, so a creature has one size in every window. The frame that
// the field is made for is ten units tall, as the display is at 9:16, and always shows whole with its top at the
// display's top: a taller window shows more of the field below it, not a larger field.
class Camera {
public:
    static constexpr float canvasUnitsPerUnit = 128;
    static constexpr float halfHeight = 5;
    // The middle of that frame.
    static inline Vec2 position{0};

    static float PixelsPerUnit() { return Display::PixelsPerCanvasUnit() * canvasUnitsPerUnit; }
    // The middle of what shows: below the frame's wherever the display is taller than the frame.
    static Vec2 Center() { return position - Vec2(0, Display::Size().y / (2 * PixelsPerUnit()) - halfHeight); }
    static Rect View() { return Rect::Around(Center(), Display::Size() / PixelsPerUnit()); }

    static Affine ToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return ToScreen()(point); }
    static Vec2 ScreenToWorld(Vec2 pixel) { return Center() + (pixel - Display::Size() / 2.0f) / PixelsPerUnit(); }
};
