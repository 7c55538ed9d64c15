#include "engine/Surface.h"

#include "engine/PixelRows.h"

namespace engine {

Image toImage(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        return {};

    Image image{Bitmap(surface->w, surface->h), true};
    const auto* source = static_cast<const Pixel*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, source += surface->pitch / sizeof(Pixel)) {
        Pixel* row = image.bitmap.row(y);
        for (int x = 0; x < surface->w; ++x) {
            const Pixel pixel = source[x];
            const auto channel = [pixel](int shift) {
                return static_cast<std::uint8_t>(pixel >> shift);
            };
            if (pixel >= kOpaqueBlack) {
                row[x] = pixel;
                continue;
            }
            image.opaque = false;
            if (channel(24) != 0)
                row[x] = premultiplied({channel(16), channel(8), channel(0)}, channel(24));
        }
    }
    return image;
}

Surface surfaceOver(const Bitmap& bitmap)
{
    constexpr int kPixelBytes = sizeof(Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.row(0)), bitmap.width(), bitmap.height(), 8 * kPixelBytes,
        bitmap.width() * kPixelBytes, SDL_PIXELFORMAT_XRGB8888));
}

} // namespace engine
