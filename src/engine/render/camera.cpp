/*
 * Fits the display into the window, and maps the world onto its pixels.
 */
#include "engine/render/camera.h"

void Display::FitInto(Vec2 windowSize) {
    constexpr float narrowest = 9.0f / 21;
    constexpr float widest = 3.0f / 4;
    const Vec2 window = glm::max(windowSize, Vec2(2));
    // A window of 1000 by 1000 gives 750 by 1000.
    const Vec2 fitted =
        glm::round(Vec2(std::min(window.x, window.y * widest), std::min(window.y, window.x / narrowest)));
    if (std::exchange(size, fitted) != fitted)
        ResizedEvent.Raise();
}

Affine Camera::ToScreen() {
    return Affine::From(Display::Size() / 2.0f - Center() * PixelsPerUnit(), 0, Vec2(PixelsPerUnit()));
}
