#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

// Turns touches on an object of the field into taps and drags, and carries the object along under the finger, inside
// the life zone. It needs a HitArea at or below its node. What the events mean is up to the owner.
class TapDragLogic : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    // Taps arrive either way. Switching it off ends a running drag without an event.
    void SetDraggable(bool value) { isDraggable = value; }
    // Of the hit area, in the world.
    Rect Bounds() const;

    // The release that ends a drag is no click.
    Event<> ClickEvent;
    Event<> StartDragEvent;
    Event<> DragEvent;
    Event<> EndDragEvent;

    void OnPointerDown(PointerEvent&) override { wasDrag = false; }
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    // A pooled object must not come back still held by the finger.
    void OnDisable() override { wasDrag = false; }

    Vec2 offsetDrag{0};
    bool wasDrag = false;
    bool isDraggable = true;
};
