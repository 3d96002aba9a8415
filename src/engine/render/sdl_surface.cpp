/*
 * Wraps SDL surfaces in owning pointers, so that a failed creation throws and a successful one is
 * freed.
 */
#include "engine/render/sdl_surface.h"

#include "engine/render/pixels.h"

#include <SDL.h>

Surface OwnSurface(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Surface SurfaceOver(const Pixels& pixels) {
    // The surface borrows the pixels: freeing it leaves them alone.
    return OwnSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data.data()), pixels.width,
                                                         pixels.height, 32, pixels.BytesPerRow(),
                                                         SDL_PIXELFORMAT_RGBA32));
}
