#include "engine/ScaledFrame.h"

#include "engine/PixelRows.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Resampler::Tap> tapsAlong(int targetLength, int sourceLength)
{
    std::vector<Resampler::Tap> taps(targetLength);
    for (int place = 0; place < targetLength; ++place)
        taps[place] = Resampler::tapAt(place, targetLength, sourceLength, false);
    return taps;
}

// The places along an axis whose taps read a source pixel from `start` to `end`: the taps read
// their index, and the one after.
std::pair<int, int> readersOf(const std::vector<Resampler::Tap>& taps, int start, int end)
{
    const auto byIndex = [](const Resampler::Tap& tap, int index) { return tap.index < index; };
    const auto first = std::lower_bound(taps.begin(), taps.end(), start - 1, byIndex);
    const auto last = std::lower_bound(first, taps.end(), end, byIndex);
    return {static_cast<int>(first - taps.begin()), static_cast<int>(last - taps.begin())};
}

} // namespace

void ScaledFrame::resize(const Bitmap& frame, int width, int height)
{
    picture_ = Bitmap(width, height);
    frameWidth_ = frame.width();
    frameHeight_ = frame.height();
    across_ = tapsAlong(width, frameWidth_);
    down_ = tapsAlong(height, frameHeight_);
    columns_.clear();
    nextColumns_.clear();
    weights_.clear();
    for (const Resampler::Tap& tap : across_) {
        columns_.push_back(tap.index);
        nextColumns_.push_back(std::min(tap.index + 1, frameWidth_ - 1));
        weights_.push_back(tap.weight);
    }
}

PixelRect ScaledFrame::reach(PixelRect part) const
{
    const auto [left, right] = readersOf(across_, part.x, part.right());
    const auto [top, bottom] = readersOf(down_, part.y, part.bottom());
    return {left, top, right - left, bottom - top};
}

// Row by row as the scaler of `scaleAll` does it: the two rows mixed, then the two columns, so
// that every pixel comes out the same.
void ScaledFrame::scale(const Bitmap& frame, PixelRect part)
{
    const ColumnTaps taps{columns_.data() + part.x, nextColumns_.data() + part.x,
                          weights_.data() + part.x};
    for (int y = part.y; y < part.bottom(); ++y) {
        const Resampler::Tap row = down_[y];
        const Pixel* first = frame.row(row.index);
        const Pixel* second = row.weight != 0 ? frame.row(row.index + 1) : first;
        scaleRow(picture_.row(y) + part.x, first, second, row.weight, taps, part.width);
    }
}

void ScaledFrame::update(const Bitmap& frame, const Regions& changed, int width, int height)
{
    if (picture_.width() != width || picture_.height() != height || frameWidth_ != frame.width() ||
        frameHeight_ != frame.height()) {
        resize(frame, width, height);
        changed_.reset(picture_.bounds());
        changed_.addAll();
    } else {
        changed_.reset(picture_.bounds());
        for (const PixelRect& box : changed.boxes())
            changed_.add(reach(box));
    }
    for (const PixelRect& box : changed_.boxes())
        scale(frame, box);
}

void scaleAll(const Bitmap& source, Bitmap& target)
{
    Resampler resampler(source, source.bounds(), target.bounds(), target.bounds(), {});
    for (int y = 0; y < target.height(); ++y)
        std::copy_n(resampler.row(y), target.width(), target.row(y));
}

} // namespace engine
