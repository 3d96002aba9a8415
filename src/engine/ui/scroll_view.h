#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

// A window onto a larger child, which the finger drags and flings and the wheel turns. Switched off, it stays where it
// is, and goes on cutting off its content.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axes { Vertical, Horizontal, Both };
    // At its ends the content springs back, stops dead, or goes on.
    enum class Movement { Elastic, Clamped, Unrestricted };

    void Fields(Binder& b) override;

    Ref<Node> Content() const { return content; }

    // 0 shows the content's left or bottom end, 1 its right or top end. Where the content fits, so that there is
    // nothing to scroll, it reads as it was last set.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetPositionOn(0, position); }
    void SetVerticalPosition(float position) { SetPositionOn(1, position); }
    // The normalised position that brings a descendant of the content as near to the middle as the ends allow.
    Vec2 PositionShowing(const Node& item) const;

    // Whether some of the content lies below the window.
    bool HasMoreBelow() const;

    bool IsDragging() const { return dragging; }
    void StopMoving() { velocity = wheelDistance = Vec2(0); }

    // Raised with the normalised position, late in a frame in which the content has moved.
    Event<Vec2> ChangedEvent;

    Axes axes = Axes::Vertical;
    Movement movement = Movement::Elastic;
    // Off where the wheel means something else, as on a map that it zooms.
    bool followsWheel = true;

private:
    void OnBound() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { dragging = false; }
    void OnWheel(PointerEvent&, float notches) override;

    // The anchored positions that the content may rest at.
    Rect Range() const;
    Vec2 Limited(Vec2 position) const;
    Vec2 AxisMask() const { return Vec2(axes != Axes::Vertical, axes != Axes::Horizontal); }
    void SetPositionOn(int axis, float position);
    void Coast(float seconds);

    Ref<Node> content;
    bool dragging = false;
    Vec2 grabOffset{0};
    Vec2 velocity{0};
    Vec2 wheelDistance{0};
    Vec2 lastPosition{0};
    Vec2 lastSet{0, 1};
};
