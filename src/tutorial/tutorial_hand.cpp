/*
 * Moves and animates the pointing hand with three tweens, for travel, tapping and sliding, plus a
 * followed spot that OnLateUpdate applies each frame. Positions come from Spot functions that are
 * read again while a glide runs, so a moving target is still met. ShowAt, Hide and Leave stop
 * everything first, so following, tapping, the ghost or a slide must be set up after them. Tapping
 * and sliding share the picture's scale and the press mark, which Release puts back.
 */
#include "tutorial/tutorial_hand.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "field/creatures/cat.h"

REGISTER_COMPONENT(TutorialHand);

namespace {

constexpr Vec2 aboveFeet{0, 0.3f};
constexpr float pressedScale = 0.7f;
constexpr float flyInTime = 1;
constexpr float tappingSpeed = 3;

// A press at speed 1: down or up, and the rest after either.
constexpr float strokeTime = 0.3f;
constexpr float restTime = 0.1f;

// A slide: taking hold or letting go, the drag, and the way back.
constexpr float gripTime = 0.15f;
constexpr float dragTime = 1;
constexpr float returnTime = 0.3f;

TutorialHand::Spot Fixed(Vec2 pixel) {
    return [pixel] { return pixel; };
}

} // namespace

void TutorialHand::Fields(Binder& b) {
    b("picture", picture)("pressMark", pressMark)("ghost", ghost);
}

TutorialHand::Spot TutorialHand::SpotOf(Ref<Node> fieldObject) {
    return [fieldObject] {
        // An empty Ref gives the middle of the display, so the hand still has a place to point.
        return fieldObject ? Camera::WorldToScreen(fieldObject->WorldPosition() + aboveFeet) : Display::Size() / 2.0f;
    };
}

TutorialHand::Spot TutorialHand::SpotOfWidget(Ref<Node> widget) {
    return [widget] { return widget->ScreenRect().Center(); };
}

Vec2 TutorialHand::GetFarPosition() {
    // A point on the border of a box round the display, in display sizes from its middle.
    constexpr float reach = 0.75f;
    const float edge = Random().Int(0, 2) == 0 ? -reach : reach;
    const float along = Random().Float(-reach, reach);
    const Vec2 point = Random().Int(0, 2) == 0 ? Vec2(edge, along) : Vec2(along, edge);
    // Shifts the origin from the middle to the corner: (-0.75, 0.25) becomes (-0.25, 0.75), which
    // on a 1000 by 2000 display is pixel (-250, 1500), a quarter of the width outside.
    return (point + 0.5f) * Display::Size();
}

void TutorialHand::ShowAt(Vec2 pixel) {
    StopAll();
    node->SetRotation(0);
    node->SetScreenPosition(pixel);
    SetActive(true);
}

void TutorialHand::Hide() {
    StopAll();
    SetActive(false);
}

void TutorialHand::Move(Spot to, float time, Callback<> onComplete) {
    StopMove();
    StopClicking();
    // The start is frozen, since one read from the hand itself would shift with every step; the
    // target is read anew.
    moveTween = Glide(Fixed(node->ScreenPosition()), std::move(to), time).OnComplete(std::move(onComplete));
}

void TutorialHand::TapOn(Spot spot, Callback<> onArrival) {
    ShowAt(GetFarPosition());
    // Following starts on arrival, not before: OnLateUpdate would set the hand on the spot and
    // override the flight.
    const auto arrive = [this, spot, onArrival] {
        Clicking(Tween::forever, tappingSpeed);
        StartFollowing(spot);
        onArrival();
    };
    Move(spot, flyInTime, {this, arrive});
}

void TutorialHand::Leave(float time, Callback<> onGone) {
    StopAll();
    const auto vanish = [this, onGone] {
        SetActive(false);
        onGone();
    };
    Move(Fixed(GetFarPosition()), time, {this, vanish});
}

void TutorialHand::Clicking(int times, float speed, Callback<> onComplete) {
    StopClicking();
    // At speed 3 the steps take a third of their time, so a tap lasts 0.8 / 3, about 0.27 s. A
    // speed of zero or less counts as 1.
    const float pace = speed > 0 ? 1 / speed : 1;
    clickingSequence = Tween::Sequence(this)
                           .Append(Tween::Scale(picture, pressedScale, strokeTime * pace))
                           .AppendCall(this, [this] { pressMark->SetActive(true); })
                           .AppendInterval(restTime * pace)
                           .AppendCall(this, [this] { pressMark->SetActive(false); })
                           .Append(Tween::Scale(picture, 1, strokeTime * pace))
                           .AppendInterval(restTime * pace)
                           .Loops(times)
                           .Unscaled()
                           .OnComplete(std::move(onComplete));
}

void TutorialHand::StopClicking() {
    // Release would also hide a slide's press mark and ghost, so it is left out when there are no
    // taps to stop.
    if (!clickingSequence.IsActive())
        return;
    clickingSequence.Kill();
    Release();
}

// A round takes 1.9 s: 0.15 grip, 0.1 rest, 1 drag, 0.1 rest, 0.15 release, 0.1 rest, 0.3 return.
// With the same spot given twice, the hand presses in place.
void TutorialHand::Sliding(Spot getFirstPosition, Spot getSecondPosition) {
    slidingSequence.Kill();
    // Each round is a sequence of its own: rewinding a loop would throw the hand back to where the last one began.
    slidingSequence = Tween::Sequence(this)
                          .Append(Tween::Scale(picture, pressedScale, gripTime))
                          .AppendCall(this, [this] { SetDragging(true); })
                          .AppendInterval(restTime)
                          .Append(Glide(getFirstPosition, getSecondPosition, dragTime))
                          .AppendInterval(restTime)
                          .AppendCall(this, [this] { SetDragging(false); })
                          .Append(Tween::Scale(picture, 1, gripTime))
                          .AppendInterval(restTime)
                          .Append(Glide(getSecondPosition, getFirstPosition, returnTime))
                          .Unscaled()
                          .OnComplete(this, [=, this] { Sliding(getFirstPosition, getSecondPosition); });
}

void TutorialHand::StopSliding() {
    slidingSequence.Kill();
    carriesGhost = false;
    Release();
}

void TutorialHand::CreateExampleCat(const Cat& cat) {
    ghost->sprite = cat.GetSprite();
    // The ghost takes its size from the part that shows the same sprite; with no match it keeps
    // its former scale.
    for (const Ref<SpriteRenderer>& part : cat.node->GetAllInChildren<SpriteRenderer>()) {
        if (part->sprite == ghost->sprite)
            ghost->node->SetScale(part->node->WorldScale());
    }
    carriesGhost = true;
}

void TutorialHand::OnLateUpdate() {
    if (targetForFollowing)
        node->SetScreenPosition(targetForFollowing());
    // Runs after a followed spot has been applied, so the ghost does not lag behind it. Taking off
    // aboveFeet undoes SpotOf: feet at height 1 put the hand at 1.3 and the ghost back at 1.
    if (carriesGhost)
        ghost->node->SetWorldPosition(Camera::ScreenToWorld(node->ScreenPosition()) - aboveFeet);
}

void TutorialHand::StopAll() {
    StopFollowing();
    StopMove();
    StopClicking();
    StopSliding();
}

void TutorialHand::Release() {
    picture->SetScale(1);
    SetDragging(false);
}

void TutorialHand::SetDragging(bool value) {
    pressMark->SetActive(value);
    ghost->SetActive(value && carriesGhost);
}

Tween TutorialHand::Glide(Spot from, Spot to, float seconds) {
    return Tween::Value(this, 0, 1, seconds, [this, from, to](double share) {
        node->SetScreenPosition(from() + (to() - from()) * static_cast<float>(share));
    });
}
