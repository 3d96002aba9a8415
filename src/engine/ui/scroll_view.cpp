#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

REGISTER_WIDGET(ScrollView);

namespace {

// Each rate is how many times a second the quantity falls to about a third.
constexpr float frictionRate = 2.5f;
constexpr float springRate = 14;
constexpr float wheelRate = 18;
constexpr float velocityAveragingRate = 20;

constexpr float distancePerNotch = 150;
constexpr float leastSpeed = 8;
constexpr float leastDistance = 0.05f;

float ShareAfter(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// Beyond its end the content follows the finger less and less, and never by more than the view's length.
float Stretch(float excess, float viewLength) {
    constexpr float give = 0.55f;
    return excess == 0 ? 0 : excess * give * viewLength / (std::abs(excess) * give + viewLength);
}

} // namespace

void ScrollView::Fields(Binder& b) {
    b.Optional("content", content)("axes", axes)("movement", movement)("wheel", followsWheel);
}

void ScrollView::OnBound() {
    if (!content && node->ChildCount() == 0)
        throw std::runtime_error("a scroll view needs a child to scroll");
    content = content ? content : node->Child(0);
    if (!node->parts.mask)
        node->Add<Mask>();
    if (!node->parts.graphic)
        node->Add<Image>();
    node->parts.graphic->blocksInput = true;
}

Rect ScrollView::Range() const {
    const Rect view = node->LocalRect();
    Rect covered = Affine::From(content->Position(), 0, content->Scale()).Bounds(content->LocalRect());
    const Vec2 shortfall = glm::max(view.Size() - covered.Size(), Vec2(0));
    covered.min -= shortfall * content->Pivot();
    covered.max += shortfall * (1.0f - content->Pivot());
    const Vec2 highest = content->AnchoredPosition() + view.min - covered.min;
    return {glm::min(content->AnchoredPosition() + view.max - covered.max, highest), highest};
}

Vec2 ScrollView::Limited(Vec2 position) const {
    const Rect range = Range();
    if (movement == Movement::Unrestricted)
        return position;
    return position + (glm::clamp(position, range.min, range.max) - position) * AxisMask();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 position = lastSet;
    for (const int axis : {0, 1}) {
        if (range.Size()[axis] > leastDistance)
            position[axis] = (range.max - content->AnchoredPosition())[axis] / range.Size()[axis];
        // Rounding must not turn an end that was set into a near miss.
        if (std::abs(position[axis] - lastSet[axis]) * range.Size()[axis] < leastDistance)
            position[axis] = lastSet[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPositionOn(0, position.x);
    SetPositionOn(1, position.y);
}

void ScrollView::SetPositionOn(int axis, float position) {
    if (!std::isfinite(position))
        return;
    Scene::Arrange();
    lastSet[axis] = position;
    velocity[axis] = wheelDistance[axis] = 0;
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    place[axis] = AxisMask()[axis] > 0 ? range.max[axis] - position * range.Size()[axis] : place[axis];
    content->SetAnchoredPosition(place);
}

Vec2 ScrollView::PositionShowing(const Node& item) const {
    Scene::Arrange();
    const Vec2 away = node->WorldToLocal(item.WorldRect().Center()) - node->LocalRect().Center();
    const Rect range = Range();
    const Vec2 position = (range.max - content->AnchoredPosition() + away) / range.Size();
    return {Clamp01(position.x), Clamp01(position.y)};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    dragging = true;
    StopMoving();
    grabOffset = content->AnchoredPosition() - node->ToScreen().Inverse()(event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging)
        return OnBeginDrag(event);
    const Vec2 now = content->AnchoredPosition();
    const Vec2 wanted = now + (node->ToScreen().Inverse()(event.position) + grabOffset - now) * AxisMask();
    const Vec2 limited = Limited(wanted);
    const Vec2 excess = movement == Movement::Elastic ? wanted - limited : Vec2(0);
    content->SetAnchoredPosition(limited + Vec2(Stretch(excess.x, node->Size().x), Stretch(excess.y, node->Size().y)));
}

void ScrollView::OnWheel(PointerEvent&, float notches) {
    if (!followsWheel)
        return;
    velocity = Vec2(0);
    wheelDistance += (axes == Axes::Horizontal ? Vec2(notches, 0) : Vec2(0, -notches)) * distancePerNotch;
    wheelDistance = Limited(content->AnchoredPosition() + wheelDistance) - content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMoving();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    Scene::Arrange();
    if (dragging) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        velocity = Lerp(velocity, speed, ShareAfter(velocityAveragingRate, seconds));
    } else {
        Coast(seconds);
    }
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        ChangedEvent.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vec2 turned =
        wheelDistance * (glm::length(wheelDistance) < leastDistance ? 1 : ShareAfter(wheelRate, seconds));
    wheelDistance -= turned;
    Vec2 position = content->AnchoredPosition() + velocity * seconds + turned;
    const Vec2 limited = Limited(position);
    for (const int axis : {0, 1}) {
        const float excess = position[axis] - limited[axis];
        const bool springs = movement == Movement::Elastic && std::abs(excess) > leastDistance;
        position[axis] = limited[axis] + (springs ? excess * (1 - ShareAfter(springRate, seconds)) : 0);
        velocity[axis] *= 1 - ShareAfter(excess != 0 ? 2 * springRate : frictionRate, seconds);
        if (std::abs(velocity[axis]) < leastSpeed)
            velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

bool ScrollView::HasMoreBelow() const {
    // An elastic end is approached for ever, so the last unit does not count.
    return content->AnchoredPosition().y < Range().max.y - 1;
}
