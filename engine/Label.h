// Text in one font, anchored at its centre and coloured by the node's colour. It is measured when
// its size is asked for and rasterised when it is drawn, and only after a change, so a label that
// is set often and never seen costs next to nothing.
#pragma once

#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Node {
public:
    // `font` is a resource path; empty asks for the system font.
    Label(std::string text, std::string_view font, float fontSize);

    const std::string& text() const;
    void setText(std::string text);

    // The box, or else the extent of the text: lines are 1.15 font sizes apart.
    Size size() const override;
    // The extent of the wrapped text, which a box that is too low does not cut.
    Size textSize() const;

    // Wraps by the Unicode line-breaking rules, in a fixed box or at a greatest line width.
    void setBox(Size box);
    void setMaxLineWidth(float width);
    void setAlign(Align align);                 // Left until set
    void setVerticalAlign(VerticalAlign align); // Top until set
    // A black rim around the letters, for text over a busy picture. It adds nothing to the size.
    void setOutline(int pixels);

protected:
    void draw(Canvas& canvas) const override;

private:
    const TextLayout& layout() const;
    void invalidate();

    std::string text_;
    Handle<Font> font_;
    Size box_; // a side of 0 follows the text
    float maxLineWidth_ = 0;
    int outline_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    mutable std::optional<TextLayout> layout_;
    mutable std::optional<TextImage> image_;
};

} // namespace engine
