/*
 * Turns rectangles in node coordinates into pixel boxes and paints them on the target. Each call
 * goes through the view's transform to world coordinates, is snapped to pixels, cut by clip and
 * target, and then either painted within the limit or, while measuring, only noted. Upright images
 * are copied, blended or resampled row by row; turned ones are sampled pixel by pixel. Both ways
 * share the same rounding, so their edges agree.
 */
#include "engine/Canvas.h"

#include "engine/PixelRows.h"
#include "engine/Resampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Layouts put many edges on exact halves, where the noise of a float would decide the rounding.
constexpr float kRoundingPoint = 0.513f;
// Converting a float beyond the range of int is undefined. This bound fits, and so does the
// difference of two snapped values.
constexpr float kFarthestPixel = 1e8f;
constexpr float kLengthSlack = 1e-3f;

int snap(float coordinate)
{
    // `fmax` returns its other argument for a NaN, which therefore becomes the lower bound.
    const float bounded = std::fmin(std::fmax(coordinate, -kFarthestPixel), kFarthestPixel);
    // Halves go up, even when slightly short: 2.49 gives floor(3.003) = 3, while 2.48 gives
    // floor(2.993) = 2.
    return static_cast<int>(std::floor(bounded + kRoundingPoint));
}

// A whole length stays what it is wherever it starts; any other ends where its neighbour begins.
int snapLength(float start, float length)
{
    const bool isWhole = std::abs(length - std::round(length)) < kLengthSlack;
    // A length of 10.5 from 0.25 gives snap(10.75) - snap(0.25) = 11 - 0 = 11, and a neighbour
    // that starts at 10.75 begins at pixel 11.
    return isWhole ? snap(length) : snap(start + length) - snap(start);
}

} // namespace

PixelRect Canvas::toPixels(const Rect& world) const
{
    const int height = snapLength(world.bottom(), world.size.height);
    // World y grows upwards and rows grow downwards. On a target 100 high, a box with its bottom
    // at 10 and a height of 20 starts at row 100 - 10 - 20 = 70.
    return {snap(world.left()), target_.height() - snap(world.bottom()) - height,
            snapLength(world.left(), world.size.width), height};
}

PixelRect Canvas::visiblePart(PixelRect area) const
{
    return area.intersection(toPixels(view_.clip)).intersection(target_.bounds());
}

PixelRect Canvas::paintedPart(PixelRect area, bool hidesBelow)
{
    if (measuring_) {
        // Only a node that paints in one piece is known to hide all of its box.
        if (!area.empty())
            measured_ = {measured_.box.united(area), measured_.box.empty() && hidesBelow};
        return {};
    }
    return area.intersection(limit_);
}

bool Canvas::shows(const Rect& rect) const
{
    return view_.toWorld.bounds(rect).overlaps(view_.clip);
}

void Canvas::fill(const Rect& rect)
{
    // A turned box is drawn as a single white pixel stretched over it, with the view's colour as
    // its tint.
    if (!view_.toWorld.isUpright()) {
        Bitmap white(1, 1);
        *white.row(0) = kNoTint;
        drawTurned(white, white.bounds(), rect, {});
        return;
    }
    const Pixel color = premultiplied(view_.color, view_.opacity);
    // Alpha is the top byte, so a pixel is at or above opaque black just when its alpha is 255.
    const PixelRect area =
        paintedPart(visiblePart(toPixels(view_.toWorld.bounds(rect))), color >= kOpaqueBlack);
    fillBox(target_, area, color);
}

void Canvas::draw(const Image& image, PixelRect source, const Rect& rect, DrawStyle style)
{
    source = source.intersection(image.bitmap.bounds());
    const PixelRect whole = toPixels(view_.toWorld.bounds(rect));
    if (source.empty() || visiblePart(whole).empty())
        return;
    if (!view_.toWorld.isUpright()) {
        drawTurned(image.bitmap, source, rect, style);
        return;
    }
    const Pixel tint = premultiplied(view_.color, view_.opacity);
    // Only then does each painted pixel replace what lay below, which allows a plain copy and
    // tells `paintedPart` that the box hides everything under it.
    const bool covers = image.opaque && tint == kNoTint && style.blend == Blend::Normal;
    const PixelRect area = paintedPart(visiblePart(whole), covers);
    if (area.empty())
        return;

    // Of the area's row `y`, from `start` pixels in up to `end`.
    const auto paintRow = [&](int y, const Pixel* pixels, int start, int end) {
        Pixel* target = target_.row(y) + area.x;
        if (covers)
            std::copy(pixels + start, pixels + end, target + start);
        else if (start < end)
            blendRow(target + start, pixels + start, end - start, tint, style.blend);
    };

    // The pixel box has lost the signs of the axes, so they are kept as flips. A mirrored style in
    // a view that is itself mirrored cancels out.
    const Flip flip{style.mirrored != (view_.toWorld.xAxis.x < 0), view_.toWorld.yAxis.y < 0};
    if (whole.width == source.width && whole.height == source.height && !flip.horizontal &&
        !flip.vertical) {
        const int left = source.x + (area.x - whole.x); // the column under the area's left edge
        for (int y = area.y; y < area.bottom(); ++y) {
            const int row = source.y + y - whole.y;
            const Pixel* pixels = image.bitmap.row(row) + left;
            if (image.ink.empty()) {
                paintRow(y, pixels, 0, area.width);
            } else {
                // Moves the ink from bitmap columns to area columns: with `left` at 4, ink from 10
                // to 20 becomes 6 to 16. With `left` at 30 it becomes 0 to -10, and the blend is
                // skipped.
                const InkSpan ink = image.ink[static_cast<std::size_t>(row)];
                paintRow(y, pixels, std::max(ink.start - left, 0),
                         std::min(ink.end - left, area.width));
            }
        }
        return;
    }
    Resampler resampler(image.bitmap, source, whole, area, flip);
    for (int y = area.y; y < area.bottom(); ++y)
        paintRow(y, resampler.row(y), 0, area.width);
}

// Takes the nearest source pixel, which is exact for quarter turns.
void Canvas::drawTurned(const Bitmap& bitmap, PixelRect source, const Rect& rect, DrawStyle style)
{
    // A turned box leaves the corners of its bounds clear, so it never counts as hiding what lies
    // below.
    const PixelRect area = paintedPart(visiblePart(toPixels(view_.toWorld.bounds(rect))), false);
    if (area.empty())
        return;
    const Size extent{static_cast<float>(source.width), static_cast<float>(source.height)};
    const float across = rect.size.width / extent.width;
    // Maps source pixels to the node: row 0 lies at the top edge and rows step downwards. Mirrored
    // columns start at the right edge and step left.
    const Transform sourceToNode{{style.mirrored ? -across : across, 0},
                                 {0, -rect.size.height / extent.height},
                                 {style.mirrored ? rect.right() : rect.left(), rect.top()}};
    // Samples pixel x at x + 0.487, the point that agrees with `snap`. A left edge at 2.5 snaps to
    // 3: pixel 2 samples 2.487, outside, and pixel 3 samples 3.487, inside.
    const Transform targetToWorld{
        {1, 0},
        {0, -1},
        {1 - kRoundingPoint, static_cast<float>(target_.height()) - kRoundingPoint}};
    const Transform toSource = (view_.toWorld * sourceToNode).inverse() * targetToWorld;

    const Pixel tint = premultiplied(view_.color, view_.opacity);
    std::vector<Pixel> row(area.width);
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Vec2 at = toSource.apply({static_cast<float>(area.x + x), static_cast<float>(y)});
            // Tested before the casts, which round towards zero and would turn -0.5 into column 0.
            const bool inside =
                at.x >= 0 && at.x < extent.width && at.y >= 0 && at.y < extent.height;
            row[x] = inside ? bitmap.row(source.y +
                                         static_cast<int>(at.y))[source.x + static_cast<int>(at.x)]
                            : 0;
        }
        blendRow(target_.row(y) + area.x, row.data(), area.width, tint, style.blend);
    }
}

} // namespace engine
