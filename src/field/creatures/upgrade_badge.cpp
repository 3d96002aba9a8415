/*
 * Shows a badge that blinks while blickObject sweeps across it, and reports through a callback
 * when the blinking is over. Both animations hang on one scope, which is ended before each new
 * showing and on hiding.
 */
#include "field/creatures/upgrade_badge.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(UpgradeBadge);

namespace {

constexpr float steadySeconds = 15;
constexpr float blinkSeconds = 0.3f;
constexpr float blinkAlpha = 0.3f;
constexpr int blinks = 16;

} // namespace

void UpgradeBadge::Fields(Binder& b) {
    b("badge", badge)("blickObject", blickObject)("fromPosition", fromPosition)("toPosition", toPosition);
    b("timeMove", timeMove)("timePause", timePause);
}

void UpgradeBadge::Show(float creatureScale, Callback<> onLapsed) {
    showing.End();
    SetActive(true);
    badge->alpha = 1;
    // Cancels both scales: for a creature scale of 2 under a parent scale of 0.25 the badge gets 1
    // / 0.5 = 2. Neither may be zero.
    badge->node->SetScale(1 / (creatureScale * node->Parent()->Scale().x));
    // The 16 yoyo loops of 0.3 seconds make 4.8 seconds of blinking, and their even count ends it
    // at full alpha.
    Tween::Fade(badge, blinkAlpha, blinkSeconds)
        .Delay(steadySeconds)
        .Loops(blinks, Loop::Yoyo)
        .EndsWith(&showing)
        .OnComplete(std::move(onLapsed));

    blickObject->SetPosition(fromPosition);
    Tween::Sequence(&showing)
        .AppendInterval(timePause)
        .Append(Tween::Move(blickObject, toPosition, timeMove))
        .Loops(Tween::forever);
}

void UpgradeBadge::Hide() {
    showing.End();
    SetActive(false);
}
