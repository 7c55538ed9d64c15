// The frame at the size of the window, scaled again only where the frame changed. A scaled pixel
// mixes at most two neighbouring pixels of the frame along each axis, so a change reaches no
// further than the scaled pixels that read it, which the scaler knows exactly.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Regions.h"
#include "engine/Resampler.h"

#include <vector>

namespace engine {

class ScaledFrame {
public:
    // Brings the picture up to date with `frame`, in which `changed` changed since the last call:
    // all of it when the size of either is new. Its pixels come out as `scaleAll` makes them.
    void update(const Bitmap& frame, const Regions& changed, int width, int height);
    const Bitmap& picture() const { return picture_; }
    // What the last update changed.
    const Regions& changed() const { return changed_; }

private:
    void resize(const Bitmap& frame, int width, int height);
    // The part of the picture that reads the frame's pixels in `part`.
    PixelRect reach(PixelRect part) const;
    void scale(const Bitmap& frame, PixelRect part);

    Bitmap picture_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    // For each column and each row of the picture.
    std::vector<Resampler::Tap> across_;
    std::vector<Resampler::Tap> down_;
    // The taps across, apart: the column read, the one after it and the weight of that one.
    std::vector<int> columns_;
    std::vector<int> nextColumns_;
    std::vector<std::uint32_t> weights_;
    Regions changed_;
};

// Fills `target` with all of `source`.
void scaleAll(const Bitmap& source, Bitmap& target);

} // namespace engine
