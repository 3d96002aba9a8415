/*
 * Makes the node of an outermost canvas cover the display, again whenever the canvas is bound or
 * created, its space is set or the display is resized, and leaves a nested canvas's node alone.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"

REGISTER_WIDGET(Canvas);
REGISTER_COMPONENT(Mask);

namespace {

const Canvas* Outermost(const Node& node) {
    const Canvas* outermost = nullptr;
    for (const Node* above = &node; above; above = above->Parent())
        outermost = above->parts.canvas ? above->parts.canvas : outermost;
    return outermost;
}

} // namespace

Canvas::Canvas() {
    if (node->parts.canvas)
        throw std::logic_error("The node is a canvas already");
    node->parts.canvas = this;
    Display::ResizedEvent.Add(this, &Canvas::CoverDisplay);
}

void Canvas::Fields(Binder& b) {
    b("space", space)("layer", sorting.layer)("order", sorting.order);
    b("overridesSorting", overridesSorting)("receivesInput", receivesInput);
}

void Canvas::SetSpace(Space value) {
    space = value;
    CoverDisplay();
}

bool Canvas::IsOverlay(const Node& node) {
    const Canvas* canvas = Outermost(node);
    return canvas && canvas->space == Space::Overlay;
}

void Canvas::CoverDisplay() {
    if (Outermost(*node) != this)
        return;
    const float pixelsPerUnit = Display::PixelsPerCanvasUnit();
    const bool overlay = space == Space::Overlay;
    node->SetSize(Display::Size() / pixelsPerUnit);
    // Size times scale covers the display: 1920 pixels at 2 per canvas unit are 960 units, scaled
    // by 2 for an overlay, or by 2 / 100 to 19.2 world units for a camera with 100 pixels per
    // unit.
    node->SetScale(overlay ? pixelsPerUnit : pixelsPerUnit / Camera::PixelsPerUnit());
    node->SetPosition(overlay ? Display::Size() / 2.0f : Camera::Center());
}
