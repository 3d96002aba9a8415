/*
 * Moves a content node's anchored position within a range worked out afresh from the layout. Drag
 * events place the content directly, and OnLateUpdate then just measures its velocity; without a
 * finger on it, Coast spends that velocity and the pending wheel distance, and Settle draws a list
 * with resting items to one of its rests. Inside, positions are anchored ones; callers see
 * normalised ones, which run the other way, with 0 at the range's maximum. The range is as good as
 * the layout it is read from, so OnLateUpdate, SetPositionOn and PositionShowing arrange the scene
 * first.
 */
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
constexpr float settlingRate = 9;

// Below this speed a list that rests on its items stops coasting and settles on one.
constexpr float settlingSpeed = 220;

constexpr float distancePerNotch = 150;
constexpr float leastSpeed = 8;
constexpr float leastDistance = 0.05f;

// The share of what remains that goes in this time, which adds up to the same however the time is
// cut into frames. At a rate of 14, a frame of 1/60 second takes 1 - exp(-0.233), about 21%.
float ShareAfter(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// Beyond its end the content follows the finger less and less, and never by more than the view's length.
float Stretch(float excess, float viewLength) {
    constexpr float give = 0.55f;
    // In a view 1000 long an excess of 100 shows as about 52, and one of 1000 as about 355. The
    // test for zero keeps a view without length from dividing 0 by 0.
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
    // The image has no sprite, so it draws nothing; it is there to carry blocksInput over the
    // whole window, gaps in the content included.
    if (!node->parts.graphic)
        node->Add<Image>();
    node->parts.graphic->blocksInput = true;
}

Rect ScrollView::Range() const {
    const Rect view = node->LocalRect();
    Rect covered = Affine::From(content->Position(), 0, content->Scale()).Bounds(content->LocalRect());
    // Content smaller than the window counts as if padded to the window's size, on the sides that
    // its pivot decides. At 600 tall in a window of 1000, with a pivot of 1, all 400 go below it,
    // both ends of the range meet, and it stays at the top.
    const Vec2 shortfall = glm::max(view.Size() - covered.Size(), Vec2(0));
    covered.min -= shortfall * content->Pivot();
    covered.max += shortfall * (1.0f - content->Pivot());
    const Vec2 highest = content->AnchoredPosition() + view.min - covered.min;
    // The maximum shows the content's lower edge at the window's, the minimum its upper edge.
    // Where the content just fits, rounding could put the minimum a hair above the maximum, which
    // a clamp does not allow.
    return {glm::min(content->AnchoredPosition() + view.max - covered.max, highest), highest};
}

void ScrollView::RestOn(std::vector<Ref<Node>> items) {
    restingItems = std::move(items);
    // A settling under way was bound for a rest of the old list; the new one waits for the next
    // drag or turn of the wheel.
    settling = false;
}

float ScrollView::GrowthToEndOnAnItem(const std::vector<Ref<Node>>& items, float room) const {
    // In the content's own space, where the window's top edge lies with the content at its end.
    const float edge = content->LocalRect().min.y + node->Size().y;
    float hidden = 0;
    float shown = 0;
    for (const Ref<Node>& item : items) {
        if (!item->IsActiveInTree())
            continue;
        const float top = content->WorldToLocal(item->WorldRect().max).y - edge;
        if (std::abs(top) < 0.5f)
            return 0;
        if (top > 0 && (hidden == 0 || top < hidden))
            hidden = top;
        if (top < 0 && (shown == 0 || -top < shown))
            shown = -top;
    }
    if (hidden == 0 || shown == 0)
        return 0;
    // With the nearest tops 30 above the edge and 50 below it, a room of 40 gives 30, and a room
    // of 20 gives -50.
    return hidden <= room ? hidden : -shown;
}

std::vector<float> ScrollView::ItemRests() const {
    const float top = node->LocalRect().max.y;
    std::vector<float> rests;
    for (const Ref<Node>& item : restingItems) {
        if (!item || !item->IsActiveInTree())
            continue;
        Ref<Node> above = item->Parent();
        while (above && above != content)
            above = above->Parent();
        // The present position cancels out, so a rest is the same wherever the list stands: at
        // 300, with the item's top 120 below the window's, it is 420.
        if (above)
            rests.push_back(content->AnchoredPosition().y + top - node->WorldToLocal(item->WorldRect().max).y);
    }
    std::ranges::sort(rests);
    return rests;
}

std::vector<float> ScrollView::Rests() const {
    const Rect range = Range();
    const std::vector<float> itemRests = ItemRests();
    // An item whose top is the window's height below a rest meets the lower edge there, and shows what lies above it.
    const float length = node->LocalRect().Size().y;
    // In a window 1000 long, an item that rests at 1190 would show 1000 - 990 = 10 at the lower
    // edge of a rest at 200, so 200 is dropped. Up to half a unit counts as not showing.
    const auto showsASliver = [&](float rest) {
        return std::ranges::any_of(itemRests, [&](float below) {
            const float shown = length - (below - rest);
            return shown > 0.5f && shown < sliver;
        });
    };
    // Both ends go in whatever the items are, and the sorted items between them, so the result is
    // in rising order and never empty. RestFor relies on both.
    std::vector<float> rests{range.min.y};
    for (const float rest : itemRests) {
        if (rest > range.min.y && rest < range.max.y && !showsASliver(rest))
            rests.push_back(rest);
    }
    rests.push_back(range.max.y);
    return rests;
}

float ScrollView::RestFor(float place, float direction) const {
    const std::vector<float> rests = Rests();
    if (direction > 0) {
        // The tolerance keeps a rest that has just been reached as the one ahead; without it,
        // rounding could send the list on to the next.
        const auto ahead = std::ranges::find_if(rests, [&](float rest) { return rest > place - leastDistance; });
        return ahead == rests.end() ? rests.back() : *ahead;
    }
    if (direction < 0) {
        const auto ahead = std::ranges::find_if(rests.rbegin(), rests.rend(),
                                                [&](float rest) { return rest < place + leastDistance; });
        return ahead == rests.rend() ? rests.front() : *ahead;
    }
    return *std::ranges::min_element(rests, {}, [&](float rest) { return std::abs(rest - place); });
}

Vec2 ScrollView::Limited(Vec2 position) const {
    const Rect range = Range();
    if (movement == Movement::Unrestricted)
        return position;
    // The mask limits the correction to axes that scroll; on the other one the position passes
    // through, even from outside the range.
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
    // Layout changes still pending would otherwise give an outdated range.
    Scene::Arrange();
    lastSet[axis] = position;
    velocity[axis] = wheelDistance[axis] = 0;
    settling = false;
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    // With a range from 0 to 2000, a position of 1 gives 0 and one of 0.25 gives 1500. Values
    // outside 0 to 1 are not clamped here: they put the content beyond its end, and Coast brings
    // it back unless the movement is unrestricted.
    place[axis] = AxisMask()[axis] > 0 ? range.max[axis] - position * range.Size()[axis] : place[axis];
    content->SetAnchoredPosition(place);
}

Vec2 ScrollView::PositionShowing(const Node& item) const {
    Scene::Arrange();
    const Vec2 away = node->WorldToLocal(item.WorldRect().Center()) - node->LocalRect().Center();
    const Rect range = Range();
    Vec2 position = (range.max - content->AnchoredPosition() + away) / range.Size();
    if (!restingItems.empty() && range.Size().y > leastDistance) {
        // Of the rests that show the whole item, the one nearest to the middle; or, for one taller than the window,
        // where its top is at the window's top.
        const float middle = range.max.y - Clamp01(position.y) * range.Size().y;
        const Rect rect{node->WorldToLocal(item.WorldRect().min), node->WorldToLocal(item.WorldRect().max)};
        const float highest = content->AnchoredPosition().y + node->LocalRect().max.y - rect.max.y;
        // Between these two heights the item shows whole: 300 tall in a window of 1000, it has 700
        // units of them. For a taller item they coincide.
        const float lowest = highest - std::max(node->LocalRect().Size().y - rect.Size().y, 0.0f);
        float best = std::clamp(highest, range.min.y, range.max.y);
        for (const float rest : Rests()) {
            if (rest > lowest - leastDistance && rest < highest + leastDistance &&
                std::abs(rest - middle) < std::abs(best - middle))
                best = rest;
        }
        position.y = (range.max.y - best) / range.Size().y;
    }
    return {Clamp01(position.x), Clamp01(position.y)};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    dragging = true;
    settling = false;
    StopMoving();
    // Remembers where the finger took hold, in the window's own space, so that the content does
    // not jump to it.
    grabOffset = content->AnchoredPosition() - node->ToScreen().Inverse()(event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
    // Switching the view off lets go of the content, so a drag event that still follows takes hold
    // of it afresh.
    if (!dragging)
        return OnBeginDrag(event);
    const Vec2 now = content->AnchoredPosition();
    // Reckoned from the grab rather than from the last event, so that the stretch below is not
    // applied on top of itself.
    const Vec2 wanted = now + (node->ToScreen().Inverse()(event.position) + grabOffset - now) * AxisMask();
    const Vec2 limited = Limited(wanted);
    const Vec2 excess = movement == Movement::Elastic ? wanted - limited : Vec2(0);
    content->SetAnchoredPosition(limited + Vec2(Stretch(excess.x, node->Size().x), Stretch(excess.y, node->Size().y)));
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging = false;
    settling = !restingItems.empty();
    // No way means the nearest rest. The velocity is left as measured, for Coast to carry on as a
    // fling.
    settlingWay = 0;
}

void ScrollView::OnWheel(PointerEvent&, float notches) {
    if (!followsWheel)
        return;
    velocity = Vec2(0);
    wheelDistance += (axes == Axes::Horizontal ? Vec2(notches, 0) : Vec2(0, -notches)) * distancePerNotch;
    // Trimmed to the way that is left, so that turns at an end do not pile up: 100 before it, a
    // notch of 150 leaves 100.
    wheelDistance = Limited(content->AnchoredPosition() + wheelDistance) - content->AnchoredPosition();
    // A turn of the wheel settles on the next card the way that it turned, so that what it brought into view stays.
    settling = !restingItems.empty();
    settlingWay = -notches;
}

void ScrollView::OnDisable() {
    dragging = false;
    settling = false;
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
    // The exchange returns the last frame's position while it stores this one's, so moves made by
    // drags and by setters are noticed here too, and raise one event a frame.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        ChangedEvent.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    // A share of the rest would never use it up, so the last bit is taken whole.
    const Vec2 turned =
        wheelDistance * (glm::length(wheelDistance) < leastDistance ? 1 : ShareAfter(wheelRate, seconds));
    wheelDistance -= turned;
    Vec2 position = content->AnchoredPosition() + velocity * seconds + turned;
    const Vec2 limited = Limited(position);
    for (const int axis : {0, 1}) {
        const float excess = position[axis] - limited[axis];
        const bool springs = movement == Movement::Elastic && std::abs(excess) > leastDistance;
        position[axis] = limited[axis] + (springs ? excess * (1 - ShareAfter(springRate, seconds)) : 0);
        // Beyond an end the speed dies at 28 rather than 2.5, so that a fling does not fight the
        // spring.
        velocity[axis] *= 1 - ShareAfter(excess != 0 ? 2 * springRate : frictionRate, seconds);
        if (std::abs(velocity[axis]) < leastSpeed)
            velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
    if (settling)
        Settle(seconds);
}

void ScrollView::Settle(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Rect range = Range();
    // Springing back from an end, or still coasting or turning, it is not yet time.
    if (std::abs(velocity.y) > settlingSpeed || std::abs(wheelDistance.y) > 1 || position.y < range.min.y ||
        position.y > range.max.y)
        return;
    // Under friction a speed still covers speed / 2.5, so at 200 a second the list would stop 80
    // further on; the rest is chosen from there. Speed and wheel distance are then cleared, as the
    // approach to the target replaces them.
    const float target = RestFor(position.y + velocity.y / frictionRate + wheelDistance.y, settlingWay);
    velocity.y = wheelDistance.y = 0;
    position.y += (target - position.y) * ShareAfter(settlingRate, seconds);
    if (std::abs(target - position.y) < 0.5f) {
        position.y = target;
        settling = false;
    }
    content->SetAnchoredPosition(position);
}

bool ScrollView::HasMoreBelow() const {
    // An elastic end is approached for ever, so the last unit does not count.
    return content->AnchoredPosition().y < Range().max.y - 1;
}
