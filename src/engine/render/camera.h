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

// The one camera. It looks straight at the world, ten units from the bottom of the display to the top.
class Camera {
public:
    static constexpr float halfHeight = 5;
    static inline Vec2 position{0};

    static float PixelsPerUnit() { return Display::Size().y / (2 * halfHeight); }
    static Rect View() { return Rect::Around(position, Display::Size() / PixelsPerUnit()); }

    static Affine ToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return ToScreen()(point); }
    static Vec2 ScreenToWorld(Vec2 pixel) { return position + (pixel - Display::Size() / 2.0f) / PixelsPerUnit(); }
};
