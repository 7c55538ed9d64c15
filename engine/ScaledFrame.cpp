#include "engine/ScaledFrame.h"

#include "engine/PixelRows.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

// Two runs of the picture to scale again that lie closer than this are scaled as one, as that
// costs less than starting again.
constexpr int kLeastGap = 4;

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

constexpr int kWordColumns = 8;
constexpr int kWordRuns = kWordColumns * FrameChanges::kColumnRuns;

// Eight columns of runs as one number, the first in the lowest bits, on any processor.
std::uint64_t wordAt(std::span<const std::uint8_t> columns, std::size_t start)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < kWordColumns && start + i < columns.size(); ++i)
        word |= std::uint64_t{columns[start + i]} << (i * FrameChanges::kColumnRuns);
    return word;
}

} // namespace

void ScaledFrame::resize(const Bitmap& frame, int width, int height)
{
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
    runReaders_.clear();
    runReadersEnd_.clear();
    for (int x = 0; x < frameWidth_; x += FrameChanges::kRunPixels) {
        const auto [first, end] =
            readersOf(across_, x, std::min(x + FrameChanges::kRunPixels, frameWidth_));
        runReaders_.push_back(first);
        runReadersEnd_.push_back(end);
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
    for (int y = part.y; y < part.bottom(); ++y)
        scaleSpan(frame, y, part.x, part.right());
}

void ScaledFrame::scaleSpan(const Bitmap& frame, int y, int first, int end)
{
    const ColumnTaps taps{columns_.data() + first, nextColumns_.data() + first,
                          weights_.data() + first};
    const Resampler::Tap row = down_[y];
    const Pixel* upper = frame.row(row.index);
    const Pixel* lower = row.weight != 0 ? frame.row(row.index + 1) : upper;
    scaleRow(picture_.row(y) + first, upper, lower, row.weight, taps, end - first);
}

void ScaledFrame::scaleChanges(const Bitmap& frame, const FrameChanges& changed)
{
    // Only the rows that read a changed box are looked at: by the next frame, the runs of the rest
    // have left the cache.
    rows_.clear();
    for (const PixelRect& box : changed_.boxes())
        rows_.emplace_back(box.y, box.bottom());
    std::ranges::sort(rows_);
    int y = 0;
    for (const auto& [top, bottom] : rows_) {
        for (y = std::max(y, top); y < bottom; ++y)
            scaleChangesInRow(frame, changed, y);
    }
}

void ScaledFrame::scaleChangesInRow(const Bitmap& frame, const FrameChanges& changed, int y)
{
    const Resampler::Tap row = down_[y];
    const int second = row.index + (row.weight != 0);
    if (!changed.rowChanged(row.index) && !changed.rowChanged(second))
        return;
    const std::span<const std::uint8_t> upper = changed.row(row.index);
    const std::span<const std::uint8_t> lower = changed.row(second);
    int first = 0;
    int end = 0; // none yet
    for (std::size_t start = 0; start < upper.size(); start += kWordColumns) {
        std::uint64_t runs = wordAt(upper, start) | wordAt(lower, start);
        // Each stretch of runs side by side that changed, at once.
        while (runs != 0) {
            const int from = std::countr_zero(runs);
            const std::uint64_t ones = ~runs >> from;
            const int to = ones == 0 ? kWordRuns : from + std::countr_zero(ones);
            runs = to == kWordRuns ? 0 : runs & (~std::uint64_t{0} << to);
            const std::size_t base = start * FrameChanges::kColumnRuns;
            const int readers = runReaders_[base + static_cast<std::size_t>(from)];
            const int readersEnd = runReadersEnd_[base + static_cast<std::size_t>(to) - 1];
            if (end > first && readers <= end + kLeastGap) {
                end = std::max(end, readersEnd);
                continue;
            }
            if (end > first)
                scaleInQuads(frame, y, first, end);
            first = readers;
            end = readersEnd;
        }
    }
    if (end > first)
        scaleInQuads(frame, y, first, end);
}

void ScaledFrame::scaleInQuads(const Bitmap& frame, int y, int first, int end)
{
    constexpr int kQuad = 4;
    const int length = std::min(picture_.width, (end - first + kQuad - 1) / kQuad * kQuad);
    end = std::min(picture_.width, first + length);
    scaleSpan(frame, y, end - length, end);
}

void ScaledFrame::update(const Bitmap& frame, const FrameChanges& changed, PixelView picture)
{
    const bool resized = picture_.width != picture.width || picture_.height != picture.height ||
                         frameWidth_ != frame.width() || frameHeight_ != frame.height();
    picture_ = picture;
    if (resized)
        resize(frame, picture.width, picture.height);
    const PixelRect bounds{0, 0, picture.width, picture.height};
    changed_.reset(bounds);
    if (resized || changed.all()) {
        changed_.addAll();
        scale(frame, bounds);
    } else if (!changed.empty()) {
        for (const PixelRect& box : changed.boxes())
            changed_.add(reach(box));
        scaleChanges(frame, changed);
    }
}

void scaleAll(const Bitmap& source, Bitmap& target)
{
    Resampler resampler(source, source.bounds(), target.bounds(), target.bounds(), {});
    for (int y = 0; y < target.height(); ++y)
        std::copy_n(resampler.row(y), target.width(), target.row(y));
}

} // namespace engine
