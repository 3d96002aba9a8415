/*
 * Runs one drop's stay on the field as a chain of tweens that `stay` owns. Show leads to Rest,
 * either at once or by way of the fall and the landing bounce, and from there the drop is faded
 * out or picked up. Rest, hiding and picking up each end `stay` before they start their own
 * tweens, so a new stage does not pull at the node together with the last one.
 */
#include "experiments/new_year/drops/special_currency_object.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/geometry/cats_life_zone.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(SpecialCurrencyObject);

namespace {

constexpr float dropHeight = 1.5f * Camera::halfHeight;
constexpr float fallSeconds = 0.8f;
constexpr float landingSquash = 0.5f;
constexpr float bounceSeconds = 0.49f;
constexpr float settleSeconds = 0.3f;

// So that drops lying side by side do not pulse in step.
constexpr float shortestPulseDelay = 0.05f;
constexpr float longestPulseDelay = 0.5f;

// The pick-up: a flip, a rise, and a fade that begins part of the way up.
constexpr float flipSeconds = 0.3f;
constexpr float riseHeight = 0.5f;
constexpr float riseSeconds = 0.6f;
constexpr float fadeDelay = 0.3f;
constexpr float fadeSeconds = 0.5f;

} // namespace

void SpecialCurrencyObject::Fields(Binder& b) {
    b("body", body)("group", group)("openObjectSound", openObjectSound);
    b("pulseKoefEndScale", pulseKoefEndScale)("pulseKoefSpeed", pulseKoefSpeed);
}

void SpecialCurrencyObject::Show(Vec2 position, bool withAnim) {
    stay.End();
    // The events are emptied for the new stay, so handlers have to be added after Show and not
    // before it.
    ObjectHidEvent.Clear();
    ObjectFallenEvent.Clear();
    ObjectOpenedEvent.Clear();
    node->SetPosition(CatsLifeZone::GetPosition3D(position, EntityOrder::SpecialCurrency));
    group->alpha = 1;
    body->SetPosition(Vec2(0));
    body->SetScale(1);
    if (!withAnim)
        return Rest();

    BlockCapsule();
    // The body moves within the node, so the node's height is taken off: a drop that rests at y =
    // -2 starts at dropHeight + 2 above it, level with the others.
    body->SetPosition(Vec2(0, dropHeight - node->Position().y));
    Tween::MoveY(body, 0, fallSeconds).Eased(Ease::InCubic).EndsWith(&stay).OnComplete(this, [this] {
        EndAnimationFalling();
    });
}

void SpecialCurrencyObject::EndAnimationFalling() {
    body->SetScale(Vec2(1, landingSquash));
    Tween::Scale(body, 1, bounceSeconds).Eased(Ease::OutBounce).EndsWith(&stay);
    // Rest cuts the bounce off 0.3 s into its 0.49 s and sets the scale back to 1.
    Tween::Call(&stay, settleSeconds, [this] {
        Rest();
        // The event is emptied before it is raised, so a handler may show the drop again and
        // subscribe anew without losing that subscription.
        std::exchange(ObjectFallenEvent, {}).Raise(this);
    });
}

void SpecialCurrencyObject::Rest() {
    stay.End();
    UnblockCapsule();
    body->SetScale(1);
    Tween::Scale(body, pulseKoefEndScale, pulseKoefSpeed)
        .Loops(Tween::forever, Loop::Yoyo)
        .Delay(Random().Float(shortestPulseDelay, longestPulseDelay))
        .EndsWith(&stay);
}

void SpecialCurrencyObject::HideCapsule(float timeHidding) {
    // This also stops a pick-up that is under way, whose ObjectOpenedEvent then does not come.
    stay.End();
    BlockCapsule();
    Tween::Fade(group, 0, timeHidding).Eased(Ease::Linear).EndsWith(&stay).OnComplete(this, [this] {
        std::exchange(ObjectHidEvent, {}).Raise(this);
    });
}

void SpecialCurrencyObject::OnBeginDrag(PointerEvent& event) {
    // The drag that picks a drop up moves nothing.
    event.CancelDrag();
    PlayPickUpAnimation();
}

void SpecialCurrencyObject::PlayPickUpAnimation() {
    // One gesture may arrive both as a drag and as a click; the first blocks the drop and the
    // second ends here.
    if (isBlocked)
        return;
    BlockCapsule();
    stay.End();
    body->SetScale(1);
    Tween::ScaleX(body, 0, flipSeconds).Loops(2, Loop::Yoyo).EndsWith(&stay);
    Tween::MoveY(body, riseHeight, riseSeconds).EndsWith(&stay);
    // The flip (2 x 0.3 s) and the rise both end at 0.6 s, the fade at 0.3 + 0.5 = 0.8 s, so the
    // opening hangs on the fade as the last to finish.
    Tween::Fade(group, 0, fadeSeconds).Delay(fadeDelay).EndsWith(&stay).OnComplete(this, [this] { ClickHandler(); });
}

void SpecialCurrencyObject::ClickHandler() {
    SoundController::Play2D(openObjectSound);
    std::exchange(ObjectOpenedEvent, {}).Raise(this);
}
