/*
 * Shows a capsule on the field, at rest or falling in. With the animation, Show leads to Drop,
 * Drop to Land and Land to Settle, and the capsule is blocked from the first of these until the
 * last. The tweens and the delay are tied to Stay(), so they do not carry on into the object's
 * next use.
 */
#include "field/capsules/capsule.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "field/geometry/cats_life_zone.h"
#include "field/items/current_field.h"
#include "field/widgets/conversion_button.h"
#include "game_data/tables/planets_db.h"

REGISTER_COMPONENT(Capsule);

namespace {

constexpr float dropHeight = 1.5f * Camera::halfHeight;
constexpr float dropSeconds = 0.8f;
constexpr float bounceSeconds = 0.49f;
constexpr float settleSeconds = 0.3f;
constexpr Vec2 stretched{0.8f, 1.25f};
constexpr Vec2 squashed{1.35f, 0.5f};

} // namespace

void Capsule::Fields(Binder& b) {
    FieldItem::Fields(b);
    b("body", body)("bubble", bubble)("wobble", wobble)("shadow", shadow)("splash", splash);
    b("capsuleProgressBoostSprite", capsuleProgressBoostSprite);
}

void Capsule::Show(int recordIndex, Vec3 position, bool withAnim) {
    // The object is used again for other capsules, and a handler left from an earlier stay would
    // be called for the wrong one.
    CapsuleOpenedEvent.Clear();
    CapsuleFallenEvent.Clear();
    Place(recordIndex, Vec2(position), EntityOrder::Capsule);
    ChooseSprite();
    // A stay that ended during the fall or the bounce can have left these parts raised, squashed
    // or shrunk.
    body->SetPosition(Vec2(0));
    body->SetScale(1);
    shadow->SetScale(1);
    wobble->SetPause(withAnim);
    if (withAnim)
        Drop();
}

void Capsule::ChooseSprite() {
    const std::vector<Sprite>& sprites = PlanetsDB::GetBubbleSprite(CurrentField::Planet().GetIdPlanet());
    const int region = CurrentField::Region();
    // The boost shows only in region 0. The picture is chosen when the capsule is shown, so those
    // already lying there keep theirs when a boost starts or ends.
    if (region == 0 && NewCurrencySinksHelper::IsCapsuleProgressBoostActive())
        bubble->sprite = capsuleProgressBoostSprite;
    else if (region < std::ssize(sprites))
        bubble->sprite = sprites[region];
}

// It stretches as it gathers speed, while its shadow shows where it will come down.
void Capsule::Drop() {
    Block();
    // Taking off the node's own height makes the fall begin at the same level wherever it ends:
    // were dropHeight 15, a capsule landing at -4 would start 19 above its node.
    body->SetPosition(Vec2(0, dropHeight - node->Position().y));
    shadow->SetScale(0);
    Tween::Sequence(Stay())
        .Append(Tween::MoveY(body, 0, dropSeconds).Eased(Ease::InCubic))
        .Join(Tween::Scale(body, stretched, dropSeconds).Eased(Ease::InCubic))
        .Join(Tween::Scale(shadow, 1, dropSeconds).Eased(Ease::InQuad))
        .OnComplete(this, &Capsule::Land);
}

void Capsule::Land() {
    splash->Play();
    body->SetScale(squashed);
    Tween::Scale(body, 1, bounceSeconds).Eased(Ease::OutBounce).EndsWith(Stay());
    // The 0.3 seconds are shorter than the 0.49 of the bounce, so the capsule can be opened while
    // the end of the bounce still plays.
    Tween::Call(Stay(), settleSeconds, [this] { Settle(); }).Unscaled();
}

void Capsule::Settle() {
    Unblock();
    wobble->SetPause(false);
    // The event is emptied before it is raised, so a handler added during the call is kept for
    // later and none is called twice.
    std::exchange(CapsuleFallenEvent, {}).Raise(*this);
}

void Capsule::OnOpened() {
    std::exchange(CapsuleOpenedEvent, {}).Raise(*this);
}
