#pragma once

#include "engine/render/graphic.h"

#include <vector>

// Everything that can be seen or touched, from the back to the front: the world and the camera's canvases by their
// sorting, then the overlay canvases by theirs. Drawing and the hit test both go by it, so they cannot disagree.
// It holds plain pointers: build it, use it, and let no game code run in between.
class DrawList {
public:
    struct Item {
        Node* node;
        DrawState state;
        Rect clip; // In screen pixels.
        bool onCanvas;
        bool overlay;
        bool receivesInput;
        Sorting sorting;
        float z;
        int sequence;

        // None where the node has only a hit area.
        Graphic* Drawn() const;
    };

    // The whole scene, or one subtree as it would be drawn without the groups and masks above it.
    const std::vector<Item>& Build();
    const std::vector<Item>& Build(Node& root);

private:
    void Visit(Node& node, Item inherited);
    const std::vector<Item>& Sort();

    std::vector<Item> items;
    int canvases = 0;
};
