#include "space/map/space_band.h"

#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

REGISTER_COMPONENT(SpaceBand);
REGISTER_COMPONENT(WholeInBand);

namespace {

// How far inside the clear part, in the band's canvas units, a hidden object must come before it shows again: more
// than twice the farthest that any part of a planet bobs, so that one which bobs across the line stays out.
constexpr float comebackDepth = 24;
constexpr float fadeSeconds = 0.2f;

// The bounds of a node's rectangle in another node's space.
Rect BoundsIn(const Node& space, const Node& part) {
    return (space.ToWorld().Inverse() * part.ToWorld()).Bounds(part.LocalRect());
}

} // namespace

void SpaceBand::Fields(Binder& b) {
    b("topShade", topShade)("bottomShade", bottomShade);
}

Rect SpaceBand::ClearPart() const {
    const Rect band = node->LocalRect();
    return {{band.min.x, BoundsIn(*node, *bottomShade).max.y}, {band.max.x, BoundsIn(*node, *topShade).min.y}};
}

void WholeInBand::Fields(Binder& b) {
    b("parts", parts);
}

void WholeInBand::OnCreate() {
    band = node->GetInParents<SpaceBand>();
    if (!band)
        throw std::runtime_error(node->Path() + " is kept whole in a band, but lies in none");
    group = node->Get<Group>();
    group = group ? group : node->Add<Group>();
}

void WholeInBand::OnLateUpdate() {
    const float overhang = Overhang();
    Show(shown ? overhang <= 0 : overhang <= -comebackDepth);
    const float target = shown ? 1 : 0;
    const float step = settled ? Time::RealDelta() / fadeSeconds : 1;
    group->alpha = std::clamp(target, group->alpha - step, group->alpha + step);
    settled = true;
}

float WholeInBand::Overhang() const {
    const Rect clear = band->ClearPart();
    float overhang = -std::numeric_limits<float>::infinity();
    for (const Ref<Node>& part : parts) {
        if (!part->IsActiveInTree())
            continue;
        const Rect rect = BoundsIn(*band->node, *part);
        overhang = std::max({overhang, clear.min.x - rect.min.x, rect.max.x - clear.max.x, clear.min.y - rect.min.y,
                             rect.max.y - clear.max.y});
    }
    return overhang;
}

void WholeInBand::Show(bool value) {
    shown = value;
    group->interactable = value;
    group->blocksInput = value;
}
