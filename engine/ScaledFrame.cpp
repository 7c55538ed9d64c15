#include "engine/ScaledFrame.h"

#include "engine/Resampler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Beyond what the arithmetic needs, for the rounding of the scaler's own.
constexpr int kSpareReach = 2;

struct Span {
    int start;
    int end;
};

// The pixels along one axis of the target that read any of the source's from `start` to `end`.
// A target pixel reads the source at (x + 0.5) / zoom - 0.5 and the pixel after.
Span reach(Span source, int sourceLength, int targetLength)
{
    const double zoom = static_cast<double>(targetLength) / sourceLength;
    const auto first = static_cast<int>(std::floor((source.start - 0.5) * zoom - 0.5));
    const auto last = static_cast<int>(std::ceil((source.end + 0.5) * zoom - 0.5));
    return {std::max(0, first - kSpareReach), std::min(targetLength, last + kSpareReach)};
}

void scale(const Bitmap& source, Bitmap& target, PixelRect part)
{
    Resampler resampler(source, source.bounds(), target.bounds(), part, {});
    for (int y = part.y; y < part.bottom(); ++y)
        std::copy_n(resampler.row(y), part.width, target.row(y) + part.x);
}

} // namespace

void ScaledFrame::update(const Bitmap& frame, const Regions& changed, int width, int height)
{
    const bool resized = picture_.width() != width || picture_.height() != height ||
                         frameWidth_ != frame.width() || frameHeight_ != frame.height();
    if (resized) {
        picture_ = Bitmap(width, height);
        frameWidth_ = frame.width();
        frameHeight_ = frame.height();
    }
    changed_.reset(picture_.bounds());
    if (resized || changed.coversAll()) {
        changed_.addAll();
    } else {
        for (const PixelRect& box : changed.boxes()) {
            const Span across = reach({box.x, box.right()}, frame.width(), width);
            const Span down = reach({box.y, box.bottom()}, frame.height(), height);
            changed_.add({across.start, down.start, across.end - across.start,
                          down.end - down.start});
        }
    }
    for (const PixelRect& box : changed_.boxes())
        scale(frame, picture_, box);
}

void scaleAll(const Bitmap& source, Bitmap& target)
{
    scale(source, target, target.bounds());
}

} // namespace engine
