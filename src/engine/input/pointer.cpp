/*
 * Finds the node under a pixel by walking the draw list from its end, and turns one finger's moves
 * into calls on the handlers there. Press picks a node for each kind of handler; Move, Release and
 * Cancel then work on those remembered nodes, whatever the finger is over by then. A press that
 * becomes a drag can cost other nodes their press and click.
 */
#include "engine/input/pointer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(HitArea);

namespace {

// How far a finger may slip, in canvas units, before a press becomes a drag.
constexpr float dragThreshold = 12;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
    if (!node)
        return {};
    auto handlers = node->GetAll<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

// Climbs from the node itself to its ancestors, and ends with null when none has an enabled
// handler of this kind.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

template <class Handler, class... Parameters, class... Args>
void Send(const Node* node, void (Handler::*method)(Parameters...), Args&... args) {
    // The handlers are filtered once, before the first call, so one that is disabled by an earlier
    // one in this loop is still called.
    for (Handler* handler : HandlersOn<Handler>(node))
        Guarded([&] { (handler->*method)(args...); });
}

bool IsHit(const DrawList::Item& item, Vec2 pixel) {
    if (!item.receivesInput || !item.clip.Contains(pixel))
        return false;
    if (!item.onCanvas) {
        const HitArea* area = item.node->parts.hitArea;
        return area && area->IsActiveAndEnabled() && area->Contains(Camera::ScreenToWorld(pixel));
    }
    const Graphic* graphic = item.Drawn();
    const Rect rect = item.node->LocalRect();
    // A node scaled down to nothing has no inverse transform, so empty bounds are ruled out before
    // the pixel is taken into its space.
    return graphic && graphic->blocksInput && !item.state.toScreen.Bounds(rect).IsEmpty() &&
           rect.Contains(item.state.toScreen.Inverse()(pixel));
}

} // namespace

void HitArea::Fields(Binder& b) {
    b("center", center)("size", size)("radius", radius);
}

Rect HitArea::Bounds() const {
    if (radius <= 0)
        return node->ToWorld().Bounds(Rect::Around(center, size));
    // A circle stays a circle under uneven scale, by the larger axis: radius 1 at scale (2, -3)
    // gives a square 6 wide, from which Contains reads the radius 3 back.
    const Vec2 scale = glm::abs(node->WorldScale());
    return Rect::Around(node->ToWorld()(center), Vec2(2 * radius * std::max(scale.x, scale.y)));
}

bool HitArea::Contains(Vec2 worldPoint) const {
    const Rect bounds = Bounds();
    if (bounds.IsEmpty())
        return false;
    // Tested in the node's own space, as the bounds of a turned box also cover corners outside it.
    if (radius <= 0)
        return Rect::Around(center, size).Contains(node->WorldToLocal(worldPoint));
    return glm::distance(worldPoint, bounds.Center()) <= bounds.Size().x / 2;
}

Ref<Node> Pointer::HitTest(Vec2 pixel) {
    static DrawList list;
    return HitTest(pixel, list.Build());
}

Ref<Node> Pointer::HitTest(Vec2 pixel, const std::vector<DrawList::Item>& items) {
    Node* inWorld = nullptr;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!IsHit(*item, pixel))
            continue;
        // A canvas item wins at once, even over a world item found earlier in the walk; of the
        // world items, the first one found is kept.
        if (item->onCanvas)
            return item->node;
        inWorld = inWorld ? inWorld : item->node;
    }
    return inWorld;
}

Ref<Node> Pointer::HitTestWorld(Vec2 pixel) {
    DrawList list;
    const auto& items = list.Build();
    const auto hit = std::find_if(items.rbegin(), items.rend(),
                                  [&](const DrawList::Item& item) { return !item.onCanvas && IsHit(item, pixel); });
    return hit != items.rend() ? hit->node : nullptr;
}

bool Pointer::IsOverInterface(Vec2 pixel) {
    const Ref<Node> hit = HitTest(pixel);
    return hit && hit->GetInParents<Canvas>();
}

bool Pointer::IsInteractable(const Node& node) {
    // One enabled group that is not interactable is enough, however far up; a disabled group has
    // no say.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const Group* group = above->parts.group; group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

void Pointer::TurnWheel(Vec2 pixel, float notches) {
    PointerEvent event{pixel, pixel};
    Send(NearestWith<WheelHandler>(HitTest(pixel)), &WheelHandler::OnWheel, event, notches);
}

void Pointer::Press(Vec2 pixel) {
    // Set even if nothing is hit, since later moves are measured from here.
    event = {pixel, pixel};
    const Ref<Node> hit = HitTest(pixel);
    if (!hit || !IsInteractable(*hit))
        return;
    pressed = NearestWith<PressHandler>(hit);
    clicked = NearestWith<ClickHandler>(hit);
    dragged = NearestWith<DragHandler>(hit);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void Pointer::Move(Vec2 pixel) {
    if (pixel == event.position)
        return;
    event.delta = pixel - std::exchange(event.position, pixel);
    // Measured from where the finger landed, not from its last position, so slow drags count too.
    // At 2 pixels per canvas unit the threshold is 24 pixels.
    const float slip = glm::distance(pixel, event.pressPosition) / Display::PixelsPerCanvasUnit();
    if (dragged && !dragging && slip >= dragThreshold)
        BeginDrag();
    if (dragging)
        Send(dragged, &DragHandler::OnDrag, event);
    // Forgetting the node keeps the drag from beginning again before the next press.
    if (event.dragCanceled) {
        dragged = nullptr;
        dragging = false;
    }
}

void Pointer::BeginDrag() {
    Send(dragged, &DragHandler::OnBeginDrag, event);
    dragging = !event.dragCanceled;
    // When a list takes over a press on its button, the button is let go now and loses its click.
    // A node that is itself dragged keeps both.
    if (dragging && pressed != dragged)
        EndPress();
    if (dragging && clicked != dragged)
        clicked = nullptr;
}

void Pointer::EndPress() {
    // Also a node that was hidden meanwhile must learn of it, or it would come back still pressed.
    if (const Ref<Node> node = std::exchange(pressed, nullptr)) {
        for (PressHandler* handler : node->GetAll<PressHandler>())
            Guarded([&] { handler->OnPointerUp(event); });
    }
}

void Pointer::Release(Vec2 pixel) {
    // The last stretch counts as a move, and may itself begin a drag.
    Move(pixel);
    if (clicked && !dragging && NearestWith<ClickHandler>(HitTest(pixel)) != clicked)
        clicked = nullptr;
    EndPress();
    // Without a drag the click needs the finger still over its node; after one, a click that
    // BeginDrag left standing is sent wherever the finger is.
    if (dragging)
        Send(dragged, &DragHandler::OnEndDrag, event);
    if (clicked && IsInteractable(*clicked))
        Send(clicked, &ClickHandler::OnPointerClick, event);
}

void Pointer::Cancel() {
    // A mere press ends without a click, but a running drag ends as if released where the finger
    // was last seen.
    if (!dragging)
        clicked = nullptr;
    Release(event.position);
}
