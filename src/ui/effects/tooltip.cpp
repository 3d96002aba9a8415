/*
 * A tooltip scales up from nothing and is deactivated only after it has scaled back down. The
 * delayed hider restarts its timer on each enabling.
 */
#include "ui/effects/tooltip.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(Tooltip);
REGISTER_COMPONENT(HideAfterDelay);

namespace {

constexpr float growSeconds = 0.3f;

} // namespace

void Tooltip::Fields(Binder& b) {
    b.Action("Show", this, &Tooltip::Show);
}

void Tooltip::Show() {
    if (node->IsActive())
        return;
    SetActive(true);
    node->SetScale(0);
    Tween::Scale(node, 1, growSeconds).Eased(Ease::Linear);
}

void Tooltip::Close() {
    // Close is called in every frame with a touch, so without the tween check a held finger would
    // keep starting new shrinks.
    if (node->IsActive() && !Tween::IsTweening(node))
        Tween::Scale(node, 0, growSeconds).Eased(Ease::Linear).OnComplete(this, [this] { SetActive(false); });
}

void Tooltip::OnUpdate() {
    if (!Input::Touches().empty())
        Close();
}

void HideAfterDelay::Fields(Binder& b) {
    b("time", time);
}

void HideAfterDelay::OnEnable() {
    hiding = Tween::Call(this, time, [this] { SetActive(false); });
}
