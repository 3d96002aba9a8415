#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

// One finger's story so far. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};

    // From a drag handler: no more drag steps, and no drag end.
    void CancelDrag() { dragCanceled = true; }
    bool dragCanceled = false;
};

// A component hears of touches by deriving from one of these as well. A touch goes to the topmost blocking graphic or,
// where there is none, hit area; and from there up to the nearest node with an enabled handler of each kind.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A click is a release over the node that was pressed. A node that was dragged gets its click wherever the drag ends,
// after the drag end; a node whose press became another node's drag, as a button in a list may, gets none.
class ClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent& event, float notches) = 0;

protected:
    ~WheelHandler() = default;
};

// Where a node of the world can be touched: a circle when it has a radius, otherwise a box.
class HitArea : public Component {
public:
    HitArea() { node->parts.hitArea = this; }
    ~HitArea() override { node->parts.hitArea = nullptr; }
    void Fields(Binder& b) override;

    // In world units.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    // In the node's own space.
    Vec2 center{0};
    Vec2 size{1};
    float radius = 0;
};

// Follows one finger, and tells the handlers under it what it does.
class Pointer {
public:
    // The node that a touch at this pixel lands on.
    static Ref<Node> HitTest(Vec2 pixel);
    // The same, over a draw list of this moment's scene, for one who asks of many pixels at once.
    static Ref<Node> HitTest(Vec2 pixel, const std::vector<DrawList::Item>& items);
    // The same as if there were no interface: the foremost hit area.
    static Ref<Node> HitTestWorld(Vec2 pixel);
    static bool IsOverInterface(Vec2 pixel);
    // False below a group that is not interactable.
    static bool IsInteractable(const Node& node);
    static void TurnWheel(Vec2 pixel, float notches);

    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void Cancel();

private:
    void BeginDrag();
    void EndPress();

    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool dragging = false;
};
