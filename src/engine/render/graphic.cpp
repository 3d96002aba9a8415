/*
 * Claims a node's single graphic slot on construction, and names the fields of graphics and groups
 * for the binder.
 */
#include "engine/render/graphic.h"

#include "engine/assets/sprite.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(Group);

Graphic::Graphic() {
    // Checked before the slot is taken: no destructor runs after this throw, so the first graphic
    // keeps its slot.
    if (node->parts.graphic)
        throw std::logic_error("A node draws only one thing");
    node->parts.graphic = this;
}

void Graphic::Fields(Binder& b) {
    b("color", color)("alpha", color.a)("layer", sorting.layer)("order", sorting.order)("blocks", blocksInput);
}

float Graphic::CanvasUnit() const {
    for (const Node* above = node; above; above = above->Parent()) {
        if (above->parts.canvas)
            return 1;
    }
    return 1 / canvasUnitsPerWorldUnit;
}

void Group::Fields(Binder& b) {
    b("alpha", alpha)("interactable", interactable)("blocks", blocksInput);
}
