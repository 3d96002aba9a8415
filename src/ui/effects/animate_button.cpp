/*
 * Plays a tap sound and a squash and bounce on the node, for a press or a direct call alike.
 */
#include "ui/effects/animate_button.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "ui/sound/tap_source_singleton.h"

REGISTER_COMPONENT(AnimateButton);

namespace {

constexpr Vec2 squash{1.1f, 0.8f};
constexpr float squashSeconds = 0.1f;
constexpr float bounceSeconds = 0.5f;

} // namespace

void AnimateButton::HardStartAnimation() {
    if (!node->IsActiveInTree() || Tween::IsTweening(node))
        return;
    TapSourceSingleton::PlayTap();
    // The scale is remembered on the first run only, after the check above has found the node at
    // rest. A scale of 1 by 1 squashes to 1.1 by 0.8 and returns.
    if (!initialScale)
        initialScale = node->Scale();
    Tween::Sequence(node)
        .Append(Tween::Scale(node, *initialScale * squash, squashSeconds).Eased(Ease::Linear))
        .Append(Tween::Scale(node, *initialScale, bounceSeconds).Eased(Ease::OutBounce))
        .EndsWith(this);
}
