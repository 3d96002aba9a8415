/*
 * Offers each tap and drag on the button to the world node under the pointer, and acts as a button
 * itself only when a click finds no node there. The node hit by a drag's press is held in
 * `dragged`, so that the later drag events and the closing click all reach it.
 */
#include "field/widgets/physics_preferred_ui_button.h"

REGISTER_WIDGET(PhysicsPreferredUIButton);

namespace {

template <class Handler>
void Forward(const Node* target, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    // The handler may sit on a parent of the node. Without a target or a handler, the event is
    // dropped.
    if (const Ref<Handler> handler = target ? target->GetInParents<Handler>() : nullptr)
        (handler.Get()->*method)(event);
}

} // namespace

void PhysicsPreferredUIButton::OnPointerClick(PointerEvent& event) {
    // What was dragged expects the click that closes its drag, wherever that ends.
    if (const Ref<Node> target = dragged ? std::exchange(dragged, nullptr) : Pointer::HitTestWorld(event.position))
        Forward(target, &ClickHandler::OnPointerClick, event);
    else if (IsInteractable())
        Clicked();
}

void PhysicsPreferredUIButton::OnBeginDrag(PointerEvent& event) {
    dragged = Pointer::HitTestWorld(event.pressPosition);
    Forward(dragged, &DragHandler::OnBeginDrag, event);
    // With nothing hit, this first step cancels the drag at once.
    OnDrag(event);
}

void PhysicsPreferredUIButton::OnDrag(PointerEvent& event) {
    if (!event.dragCanceled)
        Forward(dragged, &DragHandler::OnDrag, event);
    if (!dragged || event.dragCanceled) {
        dragged = nullptr;
        event.CancelDrag();
    }
}

void PhysicsPreferredUIButton::OnEndDrag(PointerEvent& event) {
    // `dragged` stays set, because the click that follows still needs it.
    Forward(dragged, &DragHandler::OnEndDrag, event);
}
