/*
 * The sprite renderers are gathered once on creation, and each setter walks that same list.
 */
#include "ui/effects/sprite_group.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(SpriteGroup);

void SpriteGroup::Fields(Binder& b) {
    b("alpha", alpha);
}

void SpriteGroup::OnCreate() {
    sprites = node->GetAllInChildren<SpriteRenderer>();
}

void SpriteGroup::SetAlpha(float value) {
    // Clamped before it is stored, so 1.5 is kept and passed on as 1.
    alpha = Clamp01(value);
    for (const auto& sprite : sprites)
        sprite->SetAlpha(alpha);
}

void SpriteGroup::SetOrderLayerId(SortingLayer layer) {
    for (const auto& sprite : sprites)
        sprite->sorting.layer = layer;
}

void SpriteGroup::SetOrder(int order, bool isAddOrder) {
    // Adding 10 to orders 1 and 3 gives 11 and 13, which keeps their stacking; otherwise both
    // become 10. Repeated adding accumulates.
    for (const auto& sprite : sprites)
        sprite->sorting.order = isAddOrder ? sprite->sorting.order + order : order;
}
