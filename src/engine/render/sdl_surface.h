#pragma once

#include <memory>

struct Pixels;
struct SDL_Surface;

// An SDL surface that frees itself.
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Takes over what SDL has just made, and throws SDL's error if that was nothing.
Surface OwnSurface(SDL_Surface* surface);
// A surface that looks at the pixels, which must outlast it.
Surface SurfaceOver(const Pixels& pixels);
