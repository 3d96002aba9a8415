/*
 * Each press plays one sequence: half of the pulse time to scale down, half to spring back to 1,
 * and, if a divider is set, a blink laid over both from the start.
 */
#include "ui/effects/pulse_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "ui/sound/tap_source_singleton.h"

REGISTER_COMPONENT(PulseButton);

namespace {

constexpr float dividerAlpha = 0.8f;

} // namespace

void PulseButton::Fields(Binder& b) {
    b.Optional("pulsed", pulsed)("pulseScale", pulseScale)("pulseTime", pulseTime);
    b.Optional("smallDivider", smallDivider);
}

void PulseButton::OnPointerDown(PointerEvent&) {
    if (!pulsed)
        pulsed = node;
    // Without this, a quick second press would leave two sequences scaling the same node.
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Append(Tween::Scale(pulsed, pulseScale, pulseTime / 2))
                   .Append(Tween::Scale(pulsed, 1, pulseTime / 2).Eased(Ease::OutElastic));
    if (smallDivider)
        BlinkDivider();
    TapSourceSingleton::PlayTap();
}

void PulseButton::BlinkDivider() {
    // With a pulse time of 0.25, the divider is gone after about 0.083 s and back at about 0.333
    // s, a little after the scaling ends.
    const float fadeOut = pulseTime / 3;
    sequence.Insert(0, Tween::Fade(smallDivider, 0, fadeOut));
    sequence.Insert(fadeOut, Tween::Fade(smallDivider, dividerAlpha, pulseTime));
}
