// The inner loops of drawing: one row of pixels at a time, four pixels to an instruction.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Color.h"

#include <vector>

namespace engine {

inline constexpr Pixel kNoTint = 0xFFFFFFFF;
inline constexpr Pixel kOpaqueBlack = 0xFF000000;
// Weights of a mix run from 0, all of the first pixel, to this, all of the second.
inline constexpr std::uint32_t kFullWeight = 256;

Pixel premultiplied(Color color, Opacity opacity);

// The ink of each row of a picture with transparency.
std::vector<InkSpan> inkOf(const Bitmap& bitmap);

void fillRow(Pixel* target, int count, Pixel color);
void fillBox(Bitmap& target, PixelRect box, Pixel color);
// Lays `source`, multiplied by `tint`, over `target`.
void blendRow(Pixel* target, const Pixel* source, int count, Pixel tint, Blend blend);
void mixRows(Pixel* target, const Pixel* first, const Pixel* second, const std::uint32_t* weights,
             int count);
void mixRows(Pixel* target, const Pixel* first, const Pixel* second, std::uint32_t weight,
             int count);
// A row of a scaled picture: each pixel mixes the two rows of the source, `second` by
// `rowWeight`, first at its column and at the next, and then the two by its own weight. It comes
// out as mixing the rows whole first and then the columns.
struct ColumnTaps {
    const int* columns;
    const int* nextColumns;
    const std::uint32_t* weights;
};
void scaleRow(Pixel* target, const Pixel* first, const Pixel* second, std::uint32_t rowWeight,
              ColumnTaps taps, int count);

} // namespace engine
