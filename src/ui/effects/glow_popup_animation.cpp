/*
 * Sets rays in endless motion when the component starts. One helper serves both components, and
 * the derived one runs the base start first and then gives its second image the opposite turn.
 */
#include "ui/effects/glow_popup_animation.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(GlowPopupAnimation);
REGISTER_COMPONENT(RewardGlowPopupAnimation);

namespace {

constexpr float breathSeconds = 1.5f;
constexpr float faintestAlpha = 0.5f;
constexpr float smallestScale = 0.8f;
constexpr float turnSeconds = 9;
constexpr float fullTurn = 360;

// Fading and shrinking share their time and easing, so the rays are faintest when smallest. The
// spin is linear and incremental, so each turn goes on from the last without a visible seam. All
// three tweens end with the owner.
void Shine(const Owner* owner, Ref<Image> rays, float degreesPerTurn) {
    for (const Tween& breath :
         {Tween::Fade(rays, faintestAlpha, breathSeconds), Tween::Scale(rays->node, smallestScale, breathSeconds)})
        breath.Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo).EndsWith(owner);
    Tween::Spin(rays->node, degreesPerTurn, turnSeconds)
        .Eased(Ease::Linear)
        .Loops(Tween::forever, Loop::Incremental)
        .EndsWith(owner);
}

} // namespace

void GlowPopupAnimation::Fields(Binder& b) {
    b("glowWithRaysImage", glowWithRaysImage);
}

void GlowPopupAnimation::OnStart() {
    Shine(this, glowWithRaysImage, fullTurn);
}

void RewardGlowPopupAnimation::Fields(Binder& b) {
    GlowPopupAnimation::Fields(b);
    b("glowWithRaysWhiteImage", glowWithRaysWhiteImage);
}

void RewardGlowPopupAnimation::OnStart() {
    GlowPopupAnimation::OnStart();
    Shine(this, glowWithRaysWhiteImage, -fullTurn);
}
