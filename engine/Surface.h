// SDL's surfaces, owned, and the way between them and our bitmaps.
#pragma once

#include "engine/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Empty when there is no surface.
Image toImage(Surface surface);
// An opaque surface over the bitmap's own pixels, to be read only.
Surface surfaceOver(const Bitmap& bitmap);

} // namespace engine
