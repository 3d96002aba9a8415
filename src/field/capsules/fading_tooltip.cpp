/*
 * Fades a hint in and out, with the node's active flag doubling as the mark that a show is still
 * running.
 */
#include "field/capsules/fading_tooltip.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(FadingTooltip);

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float holdSeconds = 1;

} // namespace

void FadingTooltip::Show() {
    if (node->IsActive())
        return;
    const Ref<Group> group = node->Get<Group>();
    // Cleared before the node is activated, so the first show starts invisible too.
    group->alpha = 0;
    SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::Fade(group, 1, fadeSeconds).Eased(Ease::InOutSine))
        .AppendInterval(holdSeconds)
        .Append(Tween::Fade(group, 0, fadeSeconds).Eased(Ease::InOutSine))
        .OnComplete(this, [this] { SetActive(false); });
}
