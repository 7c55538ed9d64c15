// Where a frame came out otherwise than the one before it, told two ways: in a few boxes, for a
// window or a GPU to take as parts, and to a few pixels along each row, for the scaler, whose work
// grows with every pixel that it mixes again.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Regions.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class FrameChanges {
public:
    // Rows are told apart in runs of so many pixels from the left edge, a byte of runs a column.
    static constexpr int kRunPixels = 4;
    static constexpr int kColumnRuns = 8;
    static constexpr int kColumnPixels = kColumnRuns * kRunPixels;

    // Nothing changed yet, in a frame of `bounds`, which starts at the top left.
    void reset(PixelRect bounds);
    void addAll();
    // Adds where `now` differs from `before` within `box`. Outside the boxes given, the two must
    // hold the same pixels. A box of which a run in four or more changed when it was last
    // compared, as under a fade or where a patterned floor scrolls by, is taken as changed whole
    // for a few frames instead: comparing it would cost more than it saves.
    void addDifferences(const Bitmap& now, const Bitmap& before, PixelRect box);

    bool empty() const { return boxes_.empty(); }
    // Whether all of the frame is to be taken as new.
    bool all() const { return all_; }
    // Apart from one another, and around every run that changed.
    const std::vector<PixelRect>& boxes() const { return boxes_.boxes(); }
    // Whether any run of row `y` changed. False everywhere where all() is true.
    bool rowChanged(int y) const
    {
        return std::ranges::any_of(row(y), [](std::uint8_t runs) { return runs != 0; });
    }
    // The runs of row `y` that changed: a byte for each column, and in it a bit for each run, from
    // the lowest. Holds nothing where all() is true.
    std::span<const std::uint8_t> row(int y) const
    {
        return {runs_.data() + static_cast<std::size_t>(y) * columns_, columns_};
    }

private:
    // Gathers the changed runs within `box` into boxes: in each column, the rows in which any
    // changed, and those of columns side by side that span the same rows as one. Tells how many
    // runs of those columns changed.
    int addColumns(PixelRect box);
    // Marks every run of `box` as changed.
    void addWhole(PixelRect box);

    // A box taken as changed whole, and for how many frames after this one it is to be.
    struct Unchecked {
        PixelRect box;
        int frames;
    };
    std::vector<Unchecked> unchecked_; // in this frame
    std::vector<Unchecked> uncheckedNext_;

    Regions boxes_;
    bool all_ = false;
    std::size_t columns_ = 0; // in each row
    std::vector<std::uint8_t> runs_;
    std::vector<int> runStart_; // of each column, the row where its run of changed rows began
    std::vector<std::uint8_t> runsSeen_; // and the runs that changed in those rows
    std::vector<PixelRect> columnRuns_;
};

} // namespace engine
