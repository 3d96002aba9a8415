#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/node.h"

class Painter;
class Sprite;

// What the tree above a graphic has made of it by the time it is drawn.
struct DrawState {
    Affine toScreen;  // From the node's own space to screen pixels, y up.
    float alpha = 1;  // Of all the groups above.
    float canvasUnit; // The length of a canvas unit in the node's space: 1 under a canvas, 1/128 in the world.
    bool lettersMayWait = false; // In a frame of the window, not in a picture that is kept.

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

// A component that draws; a node has at most one. Under a canvas, graphics are drawn in tree order. In the world they
// go by their sorting, and then the smaller z is in front.
class Graphic : public Component {
public:
    void Fields(Binder& b) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(Painter& painter, const DrawState& state) = 0;
    // The picture that it draws, if any.
    virtual const Sprite* Picture() const { return nullptr; }

    Color color;
    Sorting sorting;
    // Under a canvas: touches on the node's rectangle stop here, and go to the handlers at or above the node.
    bool blocksInput = false;

protected:
    Graphic();
    ~Graphic() override { node->parts.graphic = nullptr; }

    // As in DrawState, for use outside drawing.
    float CanvasUnit() const;
};

// Fades everything at and below its node, and decides whether any of it can be touched.
class Group : public Component {
public:
    Group() { node->parts.group = this; }
    ~Group() override { node->parts.group = nullptr; }
    void Fields(Binder& b) override;

    float alpha = 1;
    // When not interactable, widgets still stop touches but do not answer them. When not blocking, touches pass.
    bool interactable = true;
    bool blocksInput = true;
};
