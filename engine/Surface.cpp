/*
 * Turns SDL surfaces into premultiplied images by letting SDL write through a surface that is laid
 * over the bitmap's own memory, which owns no pixels and so must not be used once the bitmap is
 * gone.
 */
#include "engine/Surface.h"

#include "engine/PixelRows.h"

#include <span>

namespace engine {
namespace {

Surface surfaceOver(const Bitmap& bitmap, SDL_PixelFormatEnum format)
{
    constexpr int kPixelBytes = sizeof(Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.row(0)), bitmap.width(), bitmap.height(), 8 * kPixelBytes,
        bitmap.width() * kPixelBytes, format));
}

} // namespace

// Converts straight into the bitmap: a third copy of a full-screen picture shows in peak memory.
Image toImage(Surface surface)
{
    if (!surface || surface->w == 0 || surface->h == 0)
        return {};
    Image image{Bitmap(surface->w, surface->h), true, {}};
    const Surface target = surfaceOver(image.bitmap, SDL_PIXELFORMAT_ARGB8888);
    // A surface that blends would be mixed with what the new bitmap holds, where its colours and
    // alpha are to be copied as they are.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0)
        return {};

    // The rows lie end to end, so one span takes them all. A clear pixel loses its colour too:
    // 0x00FF0000 becomes 0.
    for (Pixel& pixel : std::span(image.bitmap.row(0), std::size_t{1} * target->w * target->h)) {
        if (pixel >= kOpaqueBlack)
            continue;
        const auto channel = [pixel](int shift) {
            return static_cast<std::uint8_t>(pixel >> shift);
        };
        image.opaque = false;
        pixel = channel(24) == 0
                    ? 0
                    : premultiplied({channel(16), channel(8), channel(0)}, channel(24));
    }
    if (!image.opaque)
        image.ink = inkOf(image.bitmap);
    return image;
}

Surface surfaceOver(const Bitmap& bitmap)
{
    return surfaceOver(bitmap, SDL_PIXELFORMAT_XRGB8888);
}

} // namespace engine
