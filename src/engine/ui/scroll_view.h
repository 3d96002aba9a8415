#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

#include <vector>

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
    // The normalised position that brings a descendant of the content as near to the middle as the ends allow; on a
    // list that rests on its items, the place of rest nearest to that which shows it whole.
    Vec2 PositionShowing(const Node& item) const;

    // A vertical list of cards rests with one card's top on its window's top edge, or at one of its ends: where a drag
    // is let go or the wheel stops, it comes to the nearest such place. Cards differ in height, so it does not rest
    // where its lower edge would show a mere sliver of one: there the edge falls between cards, or far enough into one
    // that it reads as the card to come. Items that leave the content or are hidden count no more.
    void RestOn(std::vector<Ref<Node>> items);
    // Less than this of a card, in the window's units, shows its rim and nothing of what it holds.
    static constexpr float sliver = 24;

    // How much taller the window must grow for its top edge, with the content at its far end, to fall on the top of
    // one of these items rather than through one: the part of the item that it would hide, where that is within
    // `room`, or otherwise less by the sliver that it would show. Zero where the edge falls on an item already, or no
    // item lies across it. Measured as the layout stands, so arrange the scene first.
    float GrowthToEndOnAnItem(const std::vector<Ref<Node>>& items, float room) const;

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
    void OnEndDrag(PointerEvent&) override;
    void OnWheel(PointerEvent&, float notches) override;

    // The anchored positions that the content may rest at.
    Rect Range() const;
    // The anchored heights at which the content shows an item's top at the window's top edge, from the lowest.
    std::vector<float> ItemRests() const;
    // Those within the range that show no sliver at the lower edge, with the range's two ends.
    std::vector<float> Rests() const;
    // Where a list that rests on its items comes to rest from this height, at an item or an end: the nearest, or the
    // next one the way that it moves.
    float RestFor(float place, float direction) const;
    void Settle(float seconds);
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
    std::vector<Ref<Node>> restingItems;
    // Set once a drag is let go or the wheel turned, until the list rests on an item; the way it was last moved.
    bool settling = false;
    float settlingWay = 0;
};
