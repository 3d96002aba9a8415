#pragma once

#include "bake/core/cache.h"
#include "bake/pictures/drawing.h"
#include "bake/pictures/packing.h"

namespace bake {

// A drawing at the size in pixels that its rule gives it.
struct Sprite {
    Sprite(Drawing drawing, PictureRule rule);

    // The PNG of this sprite alone.
    Path Render(const Cache& cache) const;

    Drawing drawing;
    PictureRule rule;
    Size pixels;
    Hash hash; // of all that decides its pixels
};

} // namespace bake
