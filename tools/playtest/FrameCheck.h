// Proof that drawing by regions changes no pixel: every frame is drawn both ways, as the window
// draws it and whole, and so is the window's scaled picture, whose size changes now and then as a
// player's window would. The first pixel that differs fails the check.
#pragma once

#include "engine/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

class FrameCheck {
public:
    // The window takes each of these sizes in turn, for so many frames each.
    FrameCheck(std::vector<engine::Size> windowSizes, int framesPerSize);
    FrameCheck();

    // Throws std::runtime_error, naming the frame and the pixel, where the two ways differ. With a
    // folder for shots, the two pictures are left there as regions.png and whole.png.
    void check(const engine::Stage& stage);
    void setShotsDir(std::string folder) { shotsDir_ = std::move(folder); }

    std::uint64_t frames() const { return frames_; }
    // Of all the frames' pixels, the share that lay in a region found changed, from 0 to 1.
    double changedShare() const;

private:
    void compare(const engine::Bitmap& byRegions, const engine::Bitmap& whole,
                 std::string_view what) const;

    std::vector<engine::Size> windowSizes_;
    int framesPerSize_;
    engine::Renderer byRegions_;
    engine::Renderer whole_{engine::Redraw::Whole};
    engine::ScaledFrame scaled_;
    engine::Bitmap picture_; // that it keeps up to date
    engine::Bitmap wholeScaled_;
    std::uint64_t frames_ = 0;
    double pixelsChanged_ = 0;
    double pixelsInFrames_ = 0;
    std::string shotsDir_;
};

} // namespace playtest
