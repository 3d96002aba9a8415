/*
 * Provides small endless motions for interface nodes. Those with a Begin put the node in its
 * starting state and return a looping tween, the path motion starts its own tween on creation, and
 * the last two move a little on every update. Starting values are set or remembered so that a
 * restart doesn't build on a half-finished motion.
 */
#include "ui/effects/looping_animation.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(Pulse);
REGISTER_COMPONENT(JumpAnimation);
REGISTER_COMPONENT(RotationAnimation);
REGISTER_COMPONENT(ImageAlphaChanging);
REGISTER_COMPONENT(PositionYCycleChanging);
REGISTER_COMPONENT(SlowUIRotator);
REGISTER_COMPONENT(SlowUITileAnimator);

namespace {

constexpr float jumpHeight = 5;
constexpr float jumpRiseSeconds = 0.1f;
constexpr float jumpFallSeconds = 0.3f;
constexpr float jumpRestSeconds = 2;

} // namespace

void Pulse::Fields(Binder& b) {
    b("startScale", startScale)("koefEndScale", koefEndScale)("koefSpeed", koefSpeed);
}

Tween Pulse::Begin() {
    node->SetScale(startScale);
    // Other tweens of the node are ended before the new one is made. Afterwards the call would end
    // the new pulse as well.
    Tween::KillAll(node);
    return Tween::Scale(node, startScale * koefEndScale, koefSpeed)
        .Eased(Ease::InOutSine)
        .Loops(Tween::forever, Loop::Yoyo);
}

void JumpAnimation::Fields(Binder& b) {
    b.Optional("rtr", rtr);
}

void JumpAnimation::OnCreate() {
    // Without a bound target the component moves its own node. The height is stored here and not
    // in Begin, so a restart in mid-jump still lands at the original place.
    if (!rtr)
        rtr = node;
    startY = rtr->AnchoredPosition().y;
}

Tween JumpAnimation::Begin() {
    return Tween::Sequence(this)
        .Append(Tween::MoveAnchoredY(rtr, startY + jumpHeight, jumpRiseSeconds).Eased(Ease::OutSine))
        .Append(Tween::MoveAnchoredY(rtr, startY, jumpFallSeconds).Eased(Ease::OutBounce))
        .AppendInterval(jumpRestSeconds)
        .Loops(Tween::forever);
}

void RotationAnimation::Fields(Binder& b) {
    b("timeRotation", timeRotation)("targetAngle", targetAngle);
}

Tween RotationAnimation::Begin() {
    node->SetRotation(0);
    return Tween::Spin(node, targetAngle, timeRotation).Eased(Ease::Linear).Loops(Tween::forever);
}

void ImageAlphaChanging::Fields(Binder& b) {
    b("fromAlpha", fromAlpha)("toAlpha", toAlpha)("time", time)("easy", easy)("loopType", loopType);
}

Tween ImageAlphaChanging::Begin() {
    const Ref<Graphic> image = node->Get<Graphic>();
    // The fade runs from the current alpha, so fromAlpha has to be set first.
    image->SetAlpha(fromAlpha);
    return Tween::Fade(image, toAlpha, time).Eased(easy).Loops(Tween::forever, loopType);
}

void PositionYCycleChanging::Fields(Binder& b) {
    b("range", range)("time", time)("loopType", loopType);
}

void PositionYCycleChanging::OnCreate() {
    const Vec2 base = node->Position();
    // The path is centred on the starting place: a range of 10 around a height of 50 runs from 40
    // to 60, twice the range in all.
    const Vec2 reach(0, range);
    Tween::Path(node, {base - reach, base + reach}, time, Tween::PathShape::Straight)
        .Loops(Tween::forever, loopType)
        .EndsWith(this);
}

void SlowUIRotator::Fields(Binder& b) {
    b("speed", speed);
}

void SlowUIRotator::OnUpdate() {
    // The remainder keeps the angle from growing without end: 358 plus 5 becomes 3. It keeps its
    // sign, so a negative speed gives angles between -360 and 0.
    node->SetRotation(std::fmod(node->Rotation() + speed, 360.0f));
}

void SlowUITileAnimator::Fields(Binder& b) {
    b("rawImage", rawImage)("speed", speed);
}

void SlowUITileAnimator::OnUpdate() {
    // The fraction keeps the offset from 0 up to 1, also when it falls below zero: 0.05 less 0.1
    // becomes 0.95.
    rawImage->tileOffset.x = glm::fract(rawImage->tileOffset.x - Time::Delta() * speed);
}
