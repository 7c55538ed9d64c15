// A text broken into lines by the Unicode line-breaking rules, and its rasterisation.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class Align { Left, Centre, Right };

// White text. The image holds all the ink, also what sticks out of the lines.
struct TextImage {
    Image image;
    PixelRect place; // from the top left corner of the first line's box
};

// The same text with a black rim of that many pixels, which stays black under any tint.
TextImage outlined(const TextImage& text, int rim);

class TextLayout {
public:
    struct Line {
        std::u32string characters;
        int width = 0;
    };

    // A `maxWidth` of 0 breaks only at the text's own line ends. Bytes that are no UTF-8 show as
    // replacement characters. The font outlives the layout.
    TextLayout(std::string_view text, Font& font, float maxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    Size size() const { return size_; }

    // With the lines aligned within `width`.
    TextImage rasterise(Align align, float width) const;

private:
    void addParagraph(std::u32string_view paragraph, float maxWidth);
    void addLine(std::u32string_view characters);

    Font* font_;
    std::vector<Line> lines_;
    Size size_;
};

} // namespace engine
