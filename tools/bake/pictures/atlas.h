#pragma once

#include <string>
#include <vector>

#include "bake/pictures/sprite.h"

namespace bake {

// One texture of an atlas. It points at its sprites, which must outlive it.
struct Page {
    struct Item {
        const Sprite* sprite;
        int x;
        int y;
    };

    Hash ContentHash() const;
    Path Render(const Cache& cache) const;

    std::string name; // relative to the atlas's index
    Size size;
    std::vector<Item> items;
};

// A set of sprites packed onto pages: the game's built-in pictures, or a bundle's.
struct Atlas {
    static constexpr const char* IndexName = "sprites.txt";

    explicit Atlas(const std::vector<const Sprite*>& sprites);

    // A line a sprite, tab-separated: name, page, x y w h in pixels, width and height in canvas units, the pivot, and
    // the left, top, right and bottom slices in canvas units.
    std::string Index() const;

    std::vector<Page> pages;
};

} // namespace bake
