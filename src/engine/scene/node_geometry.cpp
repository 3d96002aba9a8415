/*
 * Derives a node's size and transforms from its anchors, pivot, size delta, rotation and scale,
 * and turns wanted sizes and positions back into those fields. Setters mark rather than compute:
 * Moved leaves cached transforms stale until ToWorld is asked, and InvalidateArrangement queues
 * the node for Scene::Arrange. Resized does both, and passes the change to the parent and to
 * stretched children.
 */
#include "engine/scene/node.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

void Node::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    z = position.z;
}

Vec2 Node::AnchorPoint() const {
    return parent ? parent->LocalRect().At(anchors.At(pivot)) : Vec2(0);
}

const Affine& Node::ToWorld() const {
    if (std::exchange(moved, false)) {
        Affine local = Affine::From(Position(), rotation, scale);
        // Scales about the centre, not the pivot: with the centre at x = 10 and a pressScale of
        // 0.9, 10 goes to 10 * 0.1 + 10 * 0.9 = 10.
        if (pressScale != 1)
            local = local * Affine::From(LocalRect().Center() * (1 - pressScale), 0, Vec2(pressScale));
        // Asking the parent refreshes stale ancestors too, which keeps the rule that lets Moved
        // stop early.
        toWorld = parent ? parent->ToWorld() * local : local;
    }
    return toWorld;
}

// A node whose transform is stale has only stale descendants, so the walk can stop there.
void Node::Moved() {
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->Moved();
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(parent->WorldToLocal(position));
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Affine Node::ToScreen() const {
    return Canvas::IsOverlay(*this) ? ToWorld() : Camera::ToScreen() * ToWorld();
}

void Node::SetScreenPosition(Vec2 pixel) {
    SetWorldPosition(Canvas::IsOverlay(*this) ? pixel : Camera::ScreenToWorld(pixel));
}

Vec2 Node::Size() const {
    return anchors.min == anchors.max ? sizeDelta : parent->Size() * anchors.Size() + sizeDelta;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - parent->Size() * anchors.Size());
}

void Node::SetSide(int axis, float length) {
    sized[axis] = true;
    // The inverse of Size: 300 wanted in a parent of 400, with anchors spanning half of it, stores
    // 300 - 200 = 100.
    if (const float delta = length - parent->Size()[axis] * anchors.Size()[axis]; delta != sizeDelta[axis]) {
        sizeDelta[axis] = delta;
        Resized();
    }
}

void Node::ImposeSide(int axis, float length) {
    if (sized[axis])
        return;
    SetSide(axis, length);
    // SetSide has just marked the side as the node's own; undoing that lets the next ImposeSide
    // through.
    sized[axis] = false;
    if (!std::exchange(imposed[axis], true))
        InvalidateArrangement();
}

void Node::SetSizeDelta(Vec2 value) {
    sized = {true, true};
    if (std::exchange(sizeDelta, value) != value)
        Resized();
}

void Node::FitTo(Vec2 contentSize) {
    const Vec2 value(HasOwnSize(0) ? sizeDelta.x : contentSize.x, HasOwnSize(1) ? sizeDelta.y : contentSize.y);
    if (std::exchange(sizeDelta, value) != value)
        Resized();
}

void Node::SetAnchors(Rect value) {
    if (std::exchange(anchors, value) != value)
        Resized();
}

void Node::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value)
        Resized();
}

void Node::SetMargins(Insets margins) {
    const Vec2 low(margins.left, margins.bottom);
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] == anchors.max[axis])
            continue;
        sizeDelta[axis] = -margins.Total()[axis];
        // With margins of 10 and 30 and a pivot of 0.5, the size delta is -40 and the offset 10 -
        // 20 = -10.
        offset[axis] = low[axis] + sizeDelta[axis] * pivot[axis];
    }
    Resized();
}

void Node::Resized() {
    Moved();
    InvalidateArrangement();
    if (parent)
        parent->InvalidateArrangement();
    for (const auto& child : children) {
        if (child->anchors.min != child->anchors.max)
            child->Resized();
    }
}

void Node::InvalidateArrangement() {
    if (parts.arranger && !std::exchange(awaitsArranging, true))
        Scene::QueueArranging(*this);
}

Arranger::Arranger(Node& node) : slot(node.parts.arranger) {
    if (slot)
        throw std::logic_error("A node takes only one text, row, column or grid");
    slot = this;
    // Must follow the filling of the slot, for InvalidateArrangement passes over a node without an
    // arranger.
    node.InvalidateArrangement();
}
