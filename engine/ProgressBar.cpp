/*
 * Shows the left part of a picture in proportion to a percentage, which setPercent keeps in range
 * and draw turns into whole columns.
 */
#include "engine/ProgressBar.h"

#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ProgressBar::ProgressBar(std::string_view path) : texture_(textures().get(path))
{
    if (texture_)
        setSize(texture_->size());
}

float ProgressBar::percent() const
{
    return percent_;
}

void ProgressBar::setPercent(float percent)
{
    // NaN would pass through the clamp and, never equal to itself, count as a new look on every
    // call.
    const float kept = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    if (std::exchange(percent_, kept) != kept)
        noteNewLook();
}

void ProgressBar::draw(Canvas& canvas) const
{
    if (!texture_ || !canvas.shows({{}, size()}))
        return;
    const Image& image = texture_->image();
    // Whole columns, so that the picture is cut rather than squeezed.
    const float allColumns = texture_->size().width;
    // Of 50 columns, 33 percent is 16.5, drawn as 17; 0.5 percent rounds to none.
    const float columns = std::round(allColumns * percent_ / 100);
    if (columns > 0) {
        canvas.draw(image, {0, 0, static_cast<int>(columns), image.bitmap.height()},
                    {{}, {width() * columns / allColumns, height()}});
    }
}

void ProgressBar::keepPixels() const
{
    if (texture_)
        texture_->keepDecoded();
}

} // namespace engine
