/*
 * Draws each stage with two renderers, one that redraws changed regions and one that redraws
 * everything, and compares the results pixel by pixel. Both pictures are then scaled to the
 * current window size, the first by updating its changed regions only, and compared again. The
 * region side builds on what earlier calls left behind, so one object has to see the frames in
 * order.
 */
#include "tools/playtest/FrameCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace playtest {
namespace {

// Smaller and larger than the frame, its own size, and shapes whose zoom is no round number.
const std::vector<engine::Size> kWindowSizes = {{546, 972}, {750, 1334}, {405, 720}, {1080, 1921},
                                                {333, 593}, {601, 1069}, {750, 1333}};
// A prime, so that the resizes fall on every kind of moment.
constexpr int kFramesPerSize = 97;

std::string hex(engine::Pixel pixel)
{
    // Room for 0x, eight digits and the closing zero; a pixel of 255 reads 0x000000FF.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", pixel);
    return text;
}

} // namespace

FrameCheck::FrameCheck(std::vector<engine::Size> windowSizes, int framesPerSize)
    : windowSizes_(std::move(windowSizes)), framesPerSize_(framesPerSize)
{}

FrameCheck::FrameCheck() : FrameCheck(kWindowSizes, kFramesPerSize) {}

void FrameCheck::check(const engine::Stage& stage)
{
    const engine::Bitmap& byRegions = byRegions_.draw(stage);
    const engine::Bitmap& whole = whole_.draw(stage);
    compare(byRegions, whole, "frame");
    for (const engine::PixelRect& box : byRegions_.changed().boxes())
        pixelsChanged_ += static_cast<double>(box.width) * box.height;
    pixelsInFrames_ += static_cast<double>(whole.width()) * whole.height();

    // Whole division holds a size for framesPerSize_ frames: with 97 frames and seven sizes,
    // frames 0 to 96 take the first, 97 the second, and 679 the first again. An empty list or zero
    // frames per size would divide by zero.
    const engine::Size window = windowSizes_[frames_ / framesPerSize_ % windowSizes_.size()];
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    // New bitmaps are made only when the size changes, as picture_ has to keep its content between
    // frames for the update by regions to build on.
    if (wholeScaled_.width() != width || wholeScaled_.height() != height) {
        wholeScaled_ = engine::Bitmap(width, height);
        picture_ = engine::Bitmap(width, height);
    }
    scaled_.update(byRegions, byRegions_.changed(), engine::viewOf(picture_));
    engine::scaleAll(whole, wholeScaled_);
    compare(picture_, wholeScaled_, "window's picture");
    // Counted last, so errors number the frames from zero and frames() tells how many passed.
    ++frames_;
}

double FrameCheck::changedShare() const
{
    return pixelsInFrames_ > 0 ? pixelsChanged_ / pixelsInFrames_ : 0;
}

void FrameCheck::compare(const engine::Bitmap& byRegions, const engine::Bitmap& whole,
                         std::string_view what) const
{
    // Sizes come first, because the row comparison reads the whole picture's width from both.
    if (byRegions.width() != whole.width() || byRegions.height() != whole.height())
        throw std::runtime_error("frame " + std::to_string(frames_) + ": the " + std::string(what) +
                                 " drawn by regions has another size");
    const auto rowBytes = static_cast<std::size_t>(whole.width()) * sizeof(engine::Pixel);
    for (int y = 0; y < whole.height(); ++y) {
        if (std::memcmp(byRegions.row(y), whole.row(y), rowBytes) == 0)
            continue;
        const engine::Pixel* mine = byRegions.row(y);
        const engine::Pixel* theirs = whole.row(y);
        // The rows are known to differ, so the search stops before their end and x is a valid
        // index for the message.
        const int x =
            static_cast<int>(std::mismatch(mine, mine + whole.width(), theirs).first - mine);
        if (!shotsDir_.empty()) {
            std::filesystem::create_directories(shotsDir_);
            engine::savePng(byRegions, std::filesystem::path(shotsDir_) / "regions.png");
            engine::savePng(whole, std::filesystem::path(shotsDir_) / "whole.png");
        }
        throw std::runtime_error("frame " + std::to_string(frames_) + ": the " + std::string(what) +
                                 " drawn by regions differs at (" + std::to_string(x) + ", " +
                                 std::to_string(y) + "): " + hex(mine[x]) +
                                 " where the whole has " + hex(theirs[x]));
    }
}

} // namespace playtest
