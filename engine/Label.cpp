/*
 * Draws text by way of two caches, each filled when first needed: a layout made from the text, the
 * font and the wrapping width, and an image rasterised from that layout. A change that can move
 * line breaks drops both. Alignment and outline drop only the image, and vertical alignment
 * neither, as it merely shifts where the image is placed. A setter given the value it already
 * holds does nothing.
 */
#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/Font.h"
#include "engine/Stage.h"

#include <utility>

namespace engine {
namespace {

// The space above the text: with 40 free, it is 0 at the top, 20 in the middle and 40 at the
// bottom. Text 10 higher than its box gives -5 in the middle, so it sticks out by 5 on both sides.
float topMargin(VerticalAlign align, float freeHeight)
{
    if (align == VerticalAlign::Top)
        return 0;
    return align == VerticalAlign::Middle ? freeHeight / 2 : freeHeight;
}

} // namespace

Label::Label(std::string text, std::string_view font, float fontSize)
    : text_(std::move(text)), font_(stage().fonts().get(font, fontSize))
{
    setAnchor(kCentre);
}

const std::string& Label::text() const
{
    return text_;
}

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

Size Label::size() const
{
    return {box_.width > 0 ? box_.width : textSize().width,
            box_.height > 0 ? box_.height : textSize().height};
}

Size Label::textSize() const
{
    return layout().size();
}

void Label::setBox(Size box)
{
    if (std::exchange(box_, box) != box)
        invalidate();
}

void Label::setMaxLineWidth(float width)
{
    if (std::exchange(maxLineWidth_, width) != width)
        invalidate();
}

void Label::setAlign(Align align)
{
    if (std::exchange(align_, align) != align) {
        image_.reset();
        noteNewLook();
    }
}

void Label::setVerticalAlign(VerticalAlign align)
{
    if (std::exchange(verticalAlign_, align) != align)
        noteNewLook();
}

void Label::setOutline(int pixels)
{
    if (std::exchange(outline_, pixels) != pixels) {
        image_.reset();
        noteNewLook();
    }
}

void Label::invalidate()
{
    layout_.reset();
    image_.reset();
    noteNewLook();
}

const TextLayout& Label::layout() const
{
    // The width of the box goes before the greatest line width: a box of 200 wraps at 200 even
    // with a limit of 300.
    if (!layout_)
        layout_.emplace(text_, *font_, box_.width > 0 ? box_.width : maxLineWidth_);
    return *layout_;
}

void Label::draw(Canvas& canvas) const
{
    const Size box = size();
    const float textHeight = textSize().height;
    const float top = box.height - topMargin(verticalAlign_, box.height - textHeight);
    // Ink can reach past the measured extent, so the test of what shows allows a quarter of a line
    // pitch on every side, 8 for a pitch of 32.
    const auto overhang = static_cast<float>(font_->linePitch()) / 4;
    if (!canvas.shows({{-overhang, top - textHeight - overhang},
                       {box.width + 2 * overhang, textHeight + 2 * overhang}})) {
        image_.reset(); // or a long list would hold the pixels of every row ever seen
        return;
    }
    if (!image_) {
        image_ = layout().rasterise(align_, box.width);
        if (outline_ > 0)
            image_ = outlined(*image_, outline_);
    }
    // The ink is placed downwards from the top of the text, while the canvas counts upwards: with
    // the top at 100 and the ink's bottom at 30, the image starts at 70.
    const PixelRect ink = image_->place;
    canvas.draw(image_->image, image_->image.bitmap.bounds(),
                {{static_cast<float>(ink.x), top - static_cast<float>(ink.bottom())},
                 {static_cast<float>(ink.width), static_cast<float>(ink.height)}});
}

} // namespace engine
