/*
 * A looping sequence swells the button and brings it back, and stopping replaces it with a short
 * tween to the resting scale. Both rely on that scale being remembered from the first call.
 */
#include "ui/main_screen/attention_pulse.h"

#include "engine/render/graphic.h"

namespace {

constexpr float swingTime = 0.6f;
constexpr float swingBackAt = 0.9f;
constexpr float settleTime = 0.2f;
constexpr float dividerAlpha = 0.8f;

} // namespace

void AttentionPulse::Start(Ref<Node> button, float swell, Ref<Graphic> divider) {
    if (beat.IsActive() || !button->IsActiveInTree())
        return;
    const Vec2 resting = RestingScale(*button);
    Tween::KillAll(button);
    button->SetScale(resting);

    // One beat lasts 1.5 s: out from 0 to 0.6, a hold until 0.9, and back by 1.5.
    beat = Tween::Sequence(button).Loops(Tween::forever);
    beat.Insert(0, Tween::Scale(button, resting * swell, swingTime).Eased(Ease::InOutQuart));
    beat.Insert(swingBackAt, Tween::Scale(button, resting, swingTime).Eased(Ease::OutFlash));
    if (divider) {
        beat.Insert(0, Tween::Fade(divider, 0, swingTime).Eased(Ease::InOutQuad));
        beat.Insert(swingBackAt, Tween::Fade(divider, dividerAlpha, swingTime).Eased(Ease::OutFlash));
    }
}

void AttentionPulse::Stop(Ref<Node> button, Ref<Graphic> divider) {
    Tween::KillAll(button);
    Tween::Scale(button, RestingScale(*button), settleTime).Eased(Ease::OutFlash);
    if (divider) {
        Tween::KillAll(divider);
        Tween::Fade(divider, 1, settleTime).Eased(Ease::OutFlash);
    }
}

Vec2 AttentionPulse::RestingScale(Node& button) {
    // Measured once and kept, so a scale read in the middle of a beat can't become the resting
    // one. One object therefore serves one button, which must be at rest at the first call.
    if (!defaultScale)
        defaultScale = button.Scale();
    return *defaultScale;
}
