#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/node.h"

// The root of a piece of interface: it makes its node cover the display, in canvas units. A canvas inside another
// only gives its subtree an order and an input switch of its own. Switched off, it hides its subtree, which runs on.
class Canvas : public Component {
public:
    // An overlay is drawn over the whole world, and its nodes' world positions are screen pixels. A camera canvas
    // lies in the world, and is sorted among its sprites.
    enum class Space { Overlay, Camera };

    Canvas();
    ~Canvas() override { node->parts.canvas = nullptr; }
    void Fields(Binder& b) override;

    Space GetSpace() const { return space; }
    void SetSpace(Space value);

    // Whether the outermost canvas above a node is an overlay.
    static bool IsOverlay(const Node& node);

    Sorting sorting;
    bool overridesSorting = true;
    bool receivesInput = true;

private:
    void OnBound() override { CoverDisplay(); }
    void OnCreate() override { CoverDisplay(); }
    void CoverDisplay();

    Space space = Space::Overlay;
};

// Cuts off, at its node's rectangle, what is drawn and touched below it.
class Mask : public Component {
public:
    Mask() { node->parts.mask = this; }
    ~Mask() override { node->parts.mask = nullptr; }
};
