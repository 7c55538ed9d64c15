// The parts of a picture to paint again: a few boxes that cover all that changed. Boxes that
// overlap, or lie so close that one box around both costs little more, become that one box, so
// no pixel is painted twice and a picture is never cut into slivers.
#pragma once

#include "engine/Bitmap.h"

#include <vector>

namespace engine {

class Regions {
public:
    // Only what lies within `bounds` is kept.
    explicit Regions(PixelRect bounds = {}) : bounds_(bounds) {}

    void add(PixelRect box);
    void addAll() { add(bounds_); }
    void clear() { boxes_.clear(); }
    // Empties the list and keeps to the new bounds.
    void reset(PixelRect bounds);

    PixelRect bounds() const { return bounds_; }
    bool empty() const { return boxes_.empty(); }
    // Apart from one another.
    const std::vector<PixelRect>& boxes() const { return boxes_; }

private:
    void mergeClosestPair();

    PixelRect bounds_;
    std::vector<PixelRect> boxes_;
};

} // namespace engine
