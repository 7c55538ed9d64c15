// What the stage painted last, and where, so that the next frame can tell what it changes. A
// painter changes the pixels that it covered and those that it covers when it comes or goes, when
// it paints something else, when it is placed, clipped, tinted or faded otherwise, and when it
// moves in front of or behind another. Nothing else changes a pixel, so all else stays as it is.
#pragma once

#include "engine/Canvas.h"
#include "engine/Regions.h"
#include "engine/Stage.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class PaintList {
public:
    // Takes the painters of the stage as they stand, and adds to `changed` all that differs from
    // the list taken before. New painters are measured on `target`, which they are to paint.
    void take(const Stage& stage, Bitmap& target, Regions& changed);
    // So that the next take finds all of it new.
    void clear();

    // Paints `area` of the target again: in order, all that reaches into it, from the last painter
    // under which nothing shows, or else from black.
    void paint(Bitmap& target, PixelRect area) const;

private:
    struct Entry {
        Stage::Painter painter;
        PixelRect covered; // the pixels that it paints
        bool opaque;       // whether it hides all that lies below them
    };

    // The first entry to paint in `area`: the last that the opaque ones from it on hide all of it
    // under, or none.
    std::optional<std::size_t> lowestShowing(PixelRect area) const;

    // The entry of the list taken before with this serial, or -1.
    std::ptrdiff_t findEarlier(std::uint64_t serial, std::size_t guess);

    std::vector<Entry> entries_;
    std::vector<Entry> earlier_;
    std::vector<std::pair<std::uint64_t, std::size_t>> earlierBySerial_;
    std::vector<bool> earlierSeen_;
};

} // namespace engine
