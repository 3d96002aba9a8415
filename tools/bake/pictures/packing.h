#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int MaxPageSide = 2048;
// An atlas of small pictures that one screen shows together may have pages this large, to draw them in one call. The
// game refuses any picture larger than this (Pixels::largestSide).
constexpr int LargestPageSide = 2 * MaxPageSide;
// Pictures of which a screen shows only a few, such as creatures, may have pages this small, down to one a page.
constexpr int SmallestPageSide = 256;
// Each sprite's edge pixels are repeated this far outwards, so filtering and mipmaps never pick up a neighbour.
constexpr int Extrusion = 4;
constexpr int MaxSpriteSide = MaxPageSide - 2 * Extrusion;

struct Size {
    int width = 0;
    int height = 0;
};

// Where one of the packed sizes went: its top left corner, inside its extrusion.
struct Placement {
    size_t index = 0;
    int x = 0;
    int y = 0;
};

struct PageLayout {
    Size size;
    std::vector<Placement> placements;
};

// Arranges sprites of at most MaxSpriteSide on pages of at most `pageSide` that are cropped to what they use.
// Backgrounds, and sprites too large for such a page, get a page each.
std::vector<PageLayout> Pack(const std::vector<Size>& sizes, int pageSide = MaxPageSide);

} // namespace bake
