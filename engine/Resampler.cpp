/*
 * Builds a target row from at most two source rows and, in each, at most two neighbouring columns.
 * The column taps are fixed at construction; row() finds the tap of its own row, mixes the two
 * source rows if it has to, and leaves it to stretch() to spread the outcome over the wanted
 * columns.
 */
#include "engine/Resampler.h"

#include "engine/PixelRows.h"

#include <algorithm>
#include <cmath>

namespace engine {

Resampler::Resampler(const Bitmap& bitmap, PixelRect source, PixelRect target, PixelRect wanted,
                     Flip flip)
    : bitmap_(bitmap), source_(source), target_(target), upsideDown_(flip.vertical),
      columns_(wanted.width), weights_(wanted.width), mixedSource_(source.width),
      result_(wanted.width), neighbours_(wanted.width)
{
    for (int x = 0; x < wanted.width; ++x) {
        const Tap tap = tapAt(wanted.x + x - target.x, target.width, source.width, flip.horizontal);
        columns_[x] = tap.index;
        weights_[x] = tap.weight;
        mixesColumns_ = mixesColumns_ || tap.weight != 0;
    }
    // Rows are mixed only where the wanted columns read them.
    if (!columns_.empty()) {
        // A horizontal flip makes the indices fall, so the first column read may stand at either
        // end.
        const auto [first, last] = std::minmax_element(columns_.begin(), columns_.end());
        firstColumn_ = *first;
        columnsRead_ = std::min(*last + (mixesColumns_ ? 2 : 1), source.width) - firstColumn_;
    }
}

// Enlarging 2 pixels to 3, place 1 lies at 0.5 and mixes both evenly; to 4, it lies at 0.25, which
// the zoom of 2 turns into a share of 0. The last source pixel gets a share of 0, so a weight
// other than 0 has a next pixel to read.
Resampler::Tap Resampler::tapAt(int place, int targetLength, int sourceLength, bool flipped)
{
    if (flipped)
        place = targetLength - 1 - place;
    const double zoom = static_cast<double>(targetLength) / sourceLength;
    const double at = std::clamp((place + 0.5) / zoom - 0.5, 0.0, sourceLength - 1.0);
    const int index = static_cast<int>(at);
    const double share = std::clamp((at - index - 0.5) * std::max(zoom, 1.0) + 0.5, 0.0, 1.0);
    const auto weight = static_cast<std::uint32_t>(std::lround(share * kFullWeight));
    return weight == kFullWeight ? Tap{index + 1, 0} : Tap{index, weight};
}

const Pixel* Resampler::row(int y)
{
    const Tap tap = tapAt(y - target_.y, target_.height, source_.height, upsideDown_);
    // Neighbouring rows often share a tap when enlarging; the initial index of -1 equals no real
    // one.
    if (tap == lastRow_)
        return result_.data();
    lastRow_ = tap;

    const Pixel* sourceRow = bitmap_.row(source_.y + tap.index) + source_.x;
    if (tap.weight != 0) {
        mixRows(mixedSource_.data() + firstColumn_, sourceRow + firstColumn_,
                sourceRow + firstColumn_ + bitmap_.width(), tap.weight, columnsRead_);
        sourceRow = mixedSource_.data();
    }
    stretch(sourceRow);
    return result_.data();
}

void Resampler::stretch(const Pixel* sourceRow)
{
    const int count = static_cast<int>(columns_.size());
    for (int x = 0; x < count; ++x)
        result_[x] = sourceRow[columns_[x]];
    if (!mixesColumns_)
        return;
    // The last column has weight 0, so its neighbour counts for nothing but must still lie inside
    // the row.
    const int last = source_.width - 1;
    for (int x = 0; x < count; ++x)
        neighbours_[x] = sourceRow[std::min(columns_[x] + 1, last)];
    mixRows(result_.data(), result_.data(), neighbours_.data(), weights_.data(), count);
}

} // namespace engine
