#include "field/creatures/tap_drag_logic.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "field/geometry/cats_life_zone.h"

REGISTER_COMPONENT(TapDragLogic);

Rect TapDragLogic::Bounds() const {
    return node->GetInChildren<HitArea>()->Bounds();
}

void TapDragLogic::OnPointerClick(PointerEvent&) {
    if (!std::exchange(wasDrag, false))
        ClickEvent.Raise();
}

void TapDragLogic::OnBeginDrag(PointerEvent& event) {
    if (!isDraggable)
        return event.CancelDrag();
    // From where the finger came down, so that the object makes up for the slip that told a drag from a tap.
    offsetDrag = node->Position() - Camera::ScreenToWorld(event.pressPosition);
    StartDragEvent.Raise();
    wasDrag = true;
}

void TapDragLogic::OnDrag(PointerEvent& event) {
    if (!isDraggable || !wasDrag)
        return event.CancelDrag();
    // The whole body stays between the field's lines, not only the pivot.
    const Rect bounds = Bounds();
    const float y = node->WorldPosition().y;
    const Vec2 rangeY{CatsLifeZone::GetMinYPositionOfSafeLifeZone() + (y - bounds.min.y),
                      CatsLifeZone::GetMaxYPositionOfSafeLifeZone() - (bounds.max.y - y)};
    node->SetPosition(CatsLifeZone::GetCorrectVector2(Camera::ScreenToWorld(event.position) + offsetDrag, rangeY));
    DragEvent.Raise();
}

void TapDragLogic::OnEndDrag(PointerEvent&) {
    if (isDraggable && wasDrag)
        EndDragEvent.Raise();
}
