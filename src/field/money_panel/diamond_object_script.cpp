/*
 * Plays one diamond from its jump to its fade-out. Show places the object, starts the hop and
 * schedules Burst for the moment the hop ends. Burst swaps the hopping diamond for the picture,
 * pays, and starts a sequence that ends in Reset, which reports back through DiamondShowedAction.
 * The amount travels inside the delayed call and is kept in no field, so the payment depends on
 * that call running.
 */
#include "field/money_panel/diamond_object_script.h"

#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/geometry/cats_life_zone.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(DiamondObjectScript);

namespace {

// A high arc to the right, and a small bounce.
constexpr float jumpTime = 0.9f;
constexpr float jumpLength = 0.9f;
constexpr float jumpHeight = 1.1f;
// The bounce gets what is left of jumpTime: 0.9 - 0.62 = 0.28 s.
constexpr float arcTime = 0.62f;
constexpr float bounceHeight = 0.22f;

constexpr float riseHeight = 1;
constexpr float riseTime = 1;
constexpr float shineTime = 0.5f;
constexpr float shinePeakScale = 6;
constexpr float shineRestScale = 0.1f;
constexpr float shineTurn = 90;

// Near an edge of the field it jumps towards the middle, and elsewhere either way.
bool JumpsLeft(Vec2 position) {
    return CatsLifeZone::IsPointInSafeZone(position) ? Random().Float() > 0.5f : position.x > 0;
}

Tween Hop(Ref<Node> node, float height, float seconds) {
    // One swing goes up and the second comes back down, so each takes half the time: the high arc
    // rises for 0.31 s and falls for 0.31 s.
    return Tween::MoveY(node, height, seconds / 2).Loops(2, Loop::Yoyo);
}

} // namespace

void DiamondObjectScript::Fields(Binder& b) {
    b("jumpingDiamond", jumpingDiamond)("diamondInfoObject", diamondInfoObject);
    b("shineTransform", shineTransform)("diamondSound", diamondSound);
}

void DiamondObjectScript::Show(Vec2 position, uint64_t diamonds, bool addToDiamonds) {
    node->SetWorldPosition(position);
    // Jump always moves towards positive x, and a scale of -1 mirrors that into a jump to the
    // left. The position must be set before this line, which reads it back.
    node->SetScale(Vec2(JumpsLeft(node->Position()) ? -1 : 1, 1));
    diamondInfoObject->SetActive(false);
    Jump();
    // Unscaled like the hop, so both run on the same clock and the burst meets the landing.
    // Without addToDiamonds the burst still plays, but pays 0.
    Tween::Call(this, jumpTime, [this, diamonds, addToDiamonds] { Burst(addToDiamonds ? diamonds : 0); }).Unscaled();
}

void DiamondObjectScript::Jump() {
    jumpingDiamond->SetActive(true);
    jumpingDiamond->SetPosition(Vec2(0));
    jumpingDiamond->SetRotation(0);
    Tween::Sequence(jumpingDiamond)
        .Append(Hop(jumpingDiamond, jumpHeight, arcTime))
        .Append(Hop(jumpingDiamond, bounceHeight, jumpTime - arcTime))
        .Insert(0, Tween::MoveX(jumpingDiamond, jumpLength, jumpTime).Eased(Ease::OutSine))
        .Insert(0, Tween::Spin(jumpingDiamond, -360, arcTime))
        .Unscaled();
}

void DiamondObjectScript::Burst(uint64_t diamondsToPay) {
    const Ref<Node> picture = diamondInfoObject->node;
    jumpingDiamond->SetActive(false);
    picture->SetActive(true);
    // Set anew each time, because the rise below is relative and leaves the picture 1 higher.
    picture->SetPosition(jumpingDiamond->Position());
    diamondInfoObject->alpha = 1;
    shineTransform->SetRotation(0);
    shineTransform->SetScale(shineRestScale);

    // Paid before the rise begins, so cutting that animation short does not lose the diamonds.
    if (diamondsToPay > 0)
        PlayerData::DataResources().AddMoney(static_cast<double>(diamondsToPay), TypeMoney::Diamond);
    SoundController::Play2D(diamondSound);

    // The shine peaks at 0.25 s and is small again at 0.5 s. The picture then fades until 1 s,
    // just as the rise ends.
    Tween::Sequence(this)
        .Append(Tween::MoveY(picture, riseHeight, riseTime).Relative())
        .Join(Tween::Scale(shineTransform, shinePeakScale, shineTime / 2))
        .Join(Tween::Spin(shineTransform, shineTurn, shineTime))
        .Insert(shineTime / 2, Tween::Scale(shineTransform, shineRestScale, shineTime / 2))
        .Insert(shineTime, Tween::Fade(diamondInfoObject, 0, riseTime - shineTime))
        .OnComplete(this, &DiamondObjectScript::Reset);
}

void DiamondObjectScript::Reset() {
    diamondInfoObject->SetActive(false);
    DiamondShowedAction(*this);
}
