// The frame at the size of the window, scaled again only where the frame changed. A scaled pixel
// mixes at most two neighbouring pixels of the frame along each axis, so a change reaches no
// further than the scaled pixels that read it, which the scaler knows exactly: along each row, it
// mixes again only those that read a run of pixels that changed.
#pragma once

#include "engine/Bitmap.h"
#include "engine/FrameChanges.h"
#include "engine/Regions.h"
#include "engine/Resampler.h"

#include <utility>
#include <vector>

namespace engine {

class ScaledFrame {
public:
    // Brings `picture` up to date with `frame`, in which `changed` changed since the last call.
    // The picture must hold what the last call left in it, unless its size or the frame's is new
    // or forget() was called since: then all of it is scaled. Its pixels come out as `scaleAll`
    // makes them.
    void update(const Bitmap& frame, const FrameChanges& changed, PixelView picture);
    // For a picture that holds something else now, as a new window surface does.
    void forget() { frameWidth_ = 0; }
    // What the last update changed.
    const Regions& changed() const { return changed_; }

private:
    void resize(const Bitmap& frame, int width, int height);
    // The part of the picture that reads the frame's pixels in `part`.
    PixelRect reach(PixelRect part) const;
    void scale(const Bitmap& frame, PixelRect part);
    // Row `y` of the picture, from `first` up to `end`.
    void scaleSpan(const Bitmap& frame, int y, int first, int end);
    void scaleChanges(const Bitmap& frame, const FrameChanges& changed);
    void scaleChangesInRow(const Bitmap& frame, const FrameChanges& changed, int y);
    // The same as scaleSpan, but rounded up to whole quads, which cost no more.
    void scaleInQuads(const Bitmap& frame, int y, int first, int end);

    PixelView picture_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    // For each column and each row of the picture.
    std::vector<Resampler::Tap> across_;
    std::vector<Resampler::Tap> down_;
    // The taps across, apart: the column read, the one after it and the weight of that one.
    std::vector<int> columns_;
    std::vector<int> nextColumns_;
    std::vector<std::uint32_t> weights_;
    // Of each run of the frame's row, the first column of the picture that reads it and the one
    // after the last.
    std::vector<int> runReaders_;
    std::vector<int> runReadersEnd_;
    Regions changed_;
    std::vector<std::pair<int, int>> rows_; // from and up to, of the picture, to look at
};

// Fills `target` with all of `source`.
void scaleAll(const Bitmap& source, Bitmap& target);

} // namespace engine
