// Stretches a part of a bitmap over a box of another size, a row at a time. Shrinking is smooth;
// enlarging keeps each source pixel a crisp block and smooths only the joints between the blocks.
#pragma once

#include "engine/Bitmap.h"

#include <vector>

namespace engine {

struct Flip {
    bool horizontal = false;
    bool vertical = false;
};

class Resampler {
public:
    // `wanted` is the part of `target` whose rows will be asked for.
    Resampler(const Bitmap& bitmap, PixelRect source, PixelRect target, PixelRect wanted,
              Flip flip);

    // The wanted pixels of the target's row `y`. Valid until the next call.
    const Pixel* row(int y);

    // What a target pixel at `place` along an axis is made of: a mix of the source pixel at
    // `index` and, by `weight` out of kFullWeight, the next.
    struct Tap {
        int index = -1;
        std::uint32_t weight = 0;

        friend bool operator==(Tap, Tap) = default;
    };
    static Tap tapAt(int place, int targetLength, int sourceLength, bool flipped);

private:
    void stretch(const Pixel* sourceRow);

    const Bitmap& bitmap_;
    PixelRect source_;
    PixelRect target_;
    bool upsideDown_;
    bool mixesColumns_ = false;
    int firstColumn_ = 0; // of the source, the first and the number of those that are read
    int columnsRead_ = 0;
    Tap lastRow_;
    std::vector<int> columns_;
    std::vector<std::uint32_t> weights_;
    std::vector<Pixel> mixedSource_;
    std::vector<Pixel> result_;
    std::vector<Pixel> neighbours_;
};

} // namespace engine
