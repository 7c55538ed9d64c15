// The frame at the size of the window, scaled again only where the frame changed. A scaled pixel
// mixes at most two neighbouring pixels of the frame along each axis, so a change reaches no
// further than a pixel or two past the scaled edges of its box.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Regions.h"

namespace engine {

class ScaledFrame {
public:
    // Brings the picture up to date with `frame`, in which `changed` changed since the last call:
    // all of it when the size of either is new.
    void update(const Bitmap& frame, const Regions& changed, int width, int height);
    const Bitmap& picture() const { return picture_; }
    // What the last update changed.
    const Regions& changed() const { return changed_; }

private:
    Bitmap picture_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Regions changed_;
};

// Fills `target` with all of `source`.
void scaleAll(const Bitmap& source, Bitmap& target);

} // namespace engine
