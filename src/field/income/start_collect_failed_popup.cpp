/*
 * Plays one snore over and over: the sign fades, shrinks and rises from where the layout put it.
 */
#include "field/income/start_collect_failed_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

REGISTER_POPUP(StartCollectFailedPopup, "money_box/asleep");

namespace {

constexpr float snoreSeconds = 3;
constexpr float snoreEndScale = 0.2f;
constexpr float snoreRise = 90;
constexpr float sway = 20;
constexpr float swaySeconds = 0.75f;

} // namespace

void StartCollectFailedPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("sleepImage", sleepImage);
}

void StartCollectFailedPopup::Initializing() {
    const Ref<Node> sign = sleepImage->node;
    const Vec2 start = sign->AnchoredPosition();
    // The sway runs out and back in 2 times 0.75 = 1.5 seconds, so the sign is at its starting x
    // again halfway through the 3-second rise.
    Tween::Sequence(this)
        .Append(Tween::Fade(sleepImage, 0, snoreSeconds).Eased(Ease::InSine))
        .Join(Tween::Scale(sign, snoreEndScale, snoreSeconds).Eased(Ease::InSine))
        .Join(Tween::MoveAnchoredX(sign, start.x + sway, swaySeconds).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo))
        .Join(Tween::MoveAnchoredY(sign, start.y + snoreRise, snoreSeconds).Eased(Ease::InOutSine))
        .Loops(Tween::forever);
}
