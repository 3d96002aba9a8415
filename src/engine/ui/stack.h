#pragma once

#include "engine/scene/node.h"

// Lays its node's active children out in a line. Children that float, or that fill the node, are left where they are.
class Stack : public Component, private Arranger {
public:
    // Across the line. Stretch sizes the children that have no size of their own there, and centres the others.
    enum class Align { Start, Center, End, Stretch };
    // Along the line, when there is room to spare and no child grows.
    enum class Justify { Start, Center, End, Spread };

    void Fields(Binder& b) override;

    // The room that the children need, padding included.
    Vec2 PreferredSize() const;
    // The room between two children.
    void SetGap(float value) { gap = value; }

protected:
    Stack(int axis, Align align, Justify justify) : Arranger(*node), axis(axis), align(align), justify(justify) {}

private:
    void Arrange() override;
    void SizeChildren(const std::vector<Node*>& children);

    int axis;
    Align align;
    Justify justify;
    float gap = 0;
    Insets padding;
};

// From left to right.
class Row final : public Stack {
public:
    Row() : Stack(0, Align::Center, Justify::Center) {}
};

// From the top down.
class Column final : public Stack {
public:
    Column() : Stack(1, Align::Stretch, Justify::Start) {}
};

// Lays its node's active children out in equal cells, in centred rows from the top down.
class Grid final : public Component, private Arranger {
public:
    Grid() : Arranger(*node) {}
    void Fields(Binder& b) override;

private:
    void Arrange() override;

    int columns = 0; // 0 for as many as fit.
    Vec2 cell{100};
    Vec2 gap{0};
    Insets padding;
    bool centersLastRow = false;
};
