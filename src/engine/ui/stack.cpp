/*
 * Lays out a node's children in a line or a grid, and offers the node the size that they need.
 * Both take the active children that do not float and have empty anchors. A stack sizes the
 * children first, then measures them, fits the node and places them, as each step reads the sizes
 * left by the one before. Distances are counted down from the top left corner, while heights in a
 * rectangle rise; Place converts between them.
 */
#include "engine/ui/stack.h"

#include "engine/scene/binder.h"

REGISTER_WIDGET(Row);
REGISTER_WIDGET(Column);
REGISTER_WIDGET(Grid);

namespace {

std::vector<Node*> ArrangedChildren(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive() && !child->floats && child->Anchors().IsEmpty())
            children.push_back(child.get());
    }
    return children;
}

// Puts a child's top left corner this far to the right of, and below, the box's.
void Place(Node& child, const Rect& box, Vec2 distance) {
    const Vec2 corner(box.min.x + distance.x, box.max.y - distance.y - child.Size().y);
    child.SetPosition(corner + child.Size() * child.Pivot());
}

} // namespace

void Stack::Fields(Binder& b) {
    b("gap", gap)("padding", padding)("align", align)("justify", justify);
}

Vec2 Stack::PreferredSize() const {
    const std::vector<Node*> children = ArrangedChildren(*node);
    Vec2 size(0);
    for (const Node* child : children) {
        size[axis] += child->Size()[axis] + (child == children.front() ? 0 : gap);
        size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
    }
    return size + padding.Total();
}

void Stack::SizeChildren(const std::vector<Node*>& children) {
    const int across = 1 - axis;
    const Vec2 room = node->Size() - padding.Total();
    // One gap is added because the loop takes one off for every child. In a room of 500 with gaps
    // of 10, a fixed child of 100 and two that grow by 1 and 3 leave 510 - 110 - 10 - 10 = 380,
    // shared as 95 and 285.
    float spare = room[axis] + gap;
    float shares = 0;
    for (const Node* child : children) {
        spare -= gap + (child->grow > 0 ? 0 : child->Size()[axis]);
        shares += child->grow;
    }
    for (Node* child : children) {
        if (child->grow > 0 && node->HasOwnSize(axis))
            child->SetSide(axis, std::max(0.0f, spare) * child->grow / shares);
        if (align == Align::Stretch && node->HasOwnSize(across))
            child->ImposeSide(across, room[across]);
    }
}

void Stack::Arrange() {
    const std::vector<Node*> children = ArrangedChildren(*node);
    SizeChildren(children);
    const Vec2 preferred = PreferredSize();
    node->FitTo(preferred);

    const int across = 1 - axis;
    const Rect box = padding.Inside(node->LocalRect());
    const float spare = node->Size()[axis] - preferred[axis];
    const bool spreads = justify == Justify::Spread && children.size() > 1;
    const float step = gap + (spreads ? spare / static_cast<float>(children.size() - 1) : 0);
    const float acrossShare = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;

    Vec2 distance(0);
    // A lone child under Spread has no gap to widen, and falls through to the middle.
    distance[axis] = spreads || justify == Justify::Start ? 0 : justify == Justify::End ? spare : spare / 2;
    for (Node* child : children) {
        distance[across] = (box.Size()[across] - child->Size()[across]) * acrossShare;
        Place(*child, box, distance);
        distance[axis] += child->Size()[axis] + step;
    }
}

void Grid::Fields(Binder& b) {
    b("columns", columns)("cell", cell)("gap", gap)("padding", padding)("centerLastRow", centersLastRow);
}

void Grid::Arrange() {
    const std::vector<Node*> children = ArrangedChildren(*node);
    const int count = static_cast<int>(children.size());
    const Vec2 step = cell + gap;
    // The last cell needs no gap after it, so the room gets one more: 320 wide, with cells of 100
    // and gaps of 10, holds 330 / 110 = 3. At least one column keeps the division below from being
    // by zero.
    const int perRow = std::max(1, columns > 0 ? columns : ToInt((node->Size() - padding.Total() + gap).x / step.x));
    const int rows = (count + perRow - 1) / perRow;
    // Without children there are no rows, and the height would come out as minus one gap.
    node->FitTo(glm::max(Vec2(perRow, rows) * step - gap, Vec2(0)) + padding.Total());

    const Rect box = padding.Inside(node->LocalRect());
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int inRow = centersLastRow ? std::min(perRow, count - row * perRow) : perRow;
        // Of 7 children in rows of 3, the last row holds 1; in a box 320 wide it starts at (320 -
        // 110 + 10) / 2 = 110.
        const float indent = (box.Size().x - static_cast<float>(inRow) * step.x + gap.x) / 2;
        Node& child = *children[index];
        child.ImposeSide(0, cell.x);
        child.ImposeSide(1, cell.y);
        Place(child, box, Vec2(indent, 0) + Vec2(index % perRow, row) * step + (cell - child.Size()) / 2.0f);
    }
}
