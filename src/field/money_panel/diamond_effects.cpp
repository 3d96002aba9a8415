/*
 * Plays tween effects for the diamond counter and for rewards. The glare drives the sparkle:
 * OnStart sets the sparkle to play once per call, and the end of each sweep starts it and queues
 * the next sweep. Sparkle and glare keep their tween in a member so that it can be killed, while
 * the reward's two tweens hang on a scope that ends on disable.
 */
#include "field/money_panel/diamond_effects.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(DiamondShineScript);
REGISTER_COMPONENT(DiamondPanelGlare);
REGISTER_COMPONENT(DiamondRewardAnimation);

namespace {

constexpr float sparkleAfterGlareTime = 0.6f;
constexpr float raysFadeTime = 0.1f;
constexpr float raysTurnTime = 1.25f;

} // namespace

void DiamondShineScript::Fields(Binder& b) {
    b("delayTime", delayTime)("animationTime", animationTime)("startRotate", startRotate)("endRotate", endRotate);
    b("easyStart", easyStart)("easyEnd", easyEnd)("isRepeate", isRepeate);
}

void DiamondShineScript::Init(bool willRepeate, float delay, float time) {
    isRepeate = willRepeate;
    if (delay > 0)
        delayTime = delay;
    if (time > 0)
        animationTime = time;
}

void DiamondShineScript::OnEnable() {
    if (isRepeate)
        StartShine();
}

void DiamondShineScript::StartShine() {
    // StopShine kills a sequence that is still running, so two never drive the same scale. It also
    // leaves the node at startRotate, so the reset to 0 has to come after it.
    StopShine();
    node->SetRotation(0);
    // The glare passes 0.6, which gives 0.3 s of swelling and 0.3 s of shrinking. The delay comes
    // on top of that.
    const float half = animationTime / 2;
    shiningSequence = Tween::Sequence(this)
                          .AppendInterval(delayTime)
                          .Append(Tween::Scale(node, 1, half).Eased(easyStart))
                          .Join(Tween::Spin(node, startRotate, half).Eased(easyStart))
                          .Append(Tween::Scale(node, 0, half).Eased(easyEnd))
                          .Join(Tween::Spin(node, endRotate, half).Eased(easyEnd))
                          .OnComplete(this, [this] {
                              // The flag is read at the end of each round, so clearing it through
                              // Init lets the current round finish and then stops.
                              if (isRepeate)
                                  StartShine();
                          });
}

void DiamondShineScript::StopShine() {
    shiningSequence.Kill();
    node->SetScale(0);
    node->SetRotation(startRotate);
}

void DiamondPanelGlare::Fields(Binder& b) {
    b("fromPosition", fromPosition)("toPosition", toPosition)("timeMove", timeMove)("timePause", timePause);
    b.Optional("diamondShine", diamondShine);
}

void DiamondPanelGlare::OnStart() {
    if (diamondShine)
        diamondShine->Init(false, 0, sparkleAfterGlareTime);
    StartGlaring();
}

void DiamondPanelGlare::StartGlaring() {
    if (glaringTween.IsActive())
        return;
    node->SetAnchoredPosition(fromPosition);
    glaringTween = Tween::MoveAnchored(node, toPosition, timeMove).Delay(timePause).OnComplete(this, [this] {
        // The handle is cleared first, because StartGlaring returns at once while it counts as
        // active.
        glaringTween = {};
        if (diamondShine)
            diamondShine->StartShine();
        StartGlaring();
    });
}

void DiamondPanelGlare::StopGlaring() {
    if (!glaringTween.IsActive())
        return;
    glaringTween.Kill();
    if (diamondShine)
        diamondShine->StopShine();
    node->SetAnchoredPosition(fromPosition);
}

void DiamondRewardAnimation::Fields(Binder& b) {
    b("glowImage", glowImage);
}

void DiamondRewardAnimation::OnEnable() {
    glowImage->color = Color::White().WithAlpha(0);
    glowImage->node->SetRotation(0);
    Tween::Fade(glowImage, 1, raysFadeTime).EndsWith(&turning);
    // Linear easing keeps the speed even where one full turn passes into the next.
    Tween::Spin(glowImage->node, 360, raysTurnTime).Eased(Ease::Linear).Loops(Tween::forever).EndsWith(&turning);
}
