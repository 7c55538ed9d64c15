/*
 * Breaks UTF-8 text into lines that fit a width and draws them as white, premultiplied pixels,
 * with a black rim if asked. The constructor decodes the text, splits it at line ends and wraps
 * each paragraph, adding up the size as lines are added. Rasterising comes later and walks the
 * same lines with the same font, so the font must outlive the layout. The bitmap covers just the
 * ink, and its place tells where that lies in the layout.
 */
#include "engine/TextLayout.h"

#include "engine/Font.h"
#include "engine/PixelRows.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kByteOrderMark = U'\uFEFF';
constexpr char32_t kLastCharacter = U'\U0010FFFF';

// Text is clear between and around its letters.
Image textImage(Bitmap bitmap)
{
    std::vector<InkSpan> ink = inkOf(bitmap);
    return {std::move(bitmap), false, std::move(ink)};
}

// Takes one character off the front of `text`, which must not be empty. The leading ones of the
// first byte give the length: E3 81 82 has three, so 3, 1 and 2 are joined six bits at a time into
// U+3042. A byte that does not continue the sequence is left in place to start the next character.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<std::uint8_t>(text.front())) != 1)
            return kReplacement;
        character = character << 6 | (static_cast<std::uint8_t>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

// Of the control characters, only line ends and tabs mean anything here.
std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // A carriage return is dropped with the other control characters, so CRLF ends a line just
        // as LF does.
        if (character == U'\t')
            characters += U' ';
        else if (character == U'\n' || (character >= U' ' && character != kByteOrderMark))
            characters += character;
    }
    return characters;
}

// For each character, whether a line may end after it.
std::vector<char> breaksOf(std::u32string_view paragraph)
{
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> characters(paragraph.begin(), paragraph.end());
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(characters.data(), characters.size(), "ja", breaks.data());
    return breaks;
}

// `freeWidth` is below zero for a line wider than the box, which then starts left of it unless
// aligned left.
int indent(Align align, int freeWidth)
{
    if (align == Align::Left)
        return 0;
    return align == Align::Centre ? freeWidth / 2 : freeWidth;
}

void stamp(Bitmap& bitmap, const Mask& mask, int left, int top)
{
    // Spreads the coverage over all four channels, 0x80 to 0x80808080, which is white already
    // premultiplied. As the four are equal, comparing whole pixels compares coverage, and where
    // glyphs overlap the stronger one stays.
    constexpr Pixel kEveryChannel = 0x01010101;
    for (int y = 0; y < mask.height(); ++y) {
        Pixel* row = bitmap.row(top + y) + left;
        for (int x = 0; x < mask.width(); ++x)
            row[x] = std::max(row[x], mask.row(y)[x] * kEveryChannel);
    }
}

} // namespace

// Stamps the text's alpha at every offset within the rim to make a black shape, then puts the
// colours on top. The bitmap is larger by `rim` on each side, so no offset reaches outside it.
TextImage outlined(const TextImage& text, int rim)
{
    constexpr Pixel kAlpha = 0xFF000000;
    const Bitmap& ink = text.image.bitmap;
    Bitmap bitmap(ink.width() + 2 * rim, ink.height() + 2 * rim);
    const auto overlay = [&](int dx, int dy, auto combine) {
        for (int y = 0; y < ink.height(); ++y) {
            Pixel* row = bitmap.row(y + rim + dy) + rim + dx;
            std::transform(row, row + ink.width(), ink.row(y), row, combine);
        }
    };
    for (int dy = -rim; dy <= rim; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
            // Slightly more than a circle of radius `rim`: at 1 the corners count, as 2 <= 2,
            // while at 2 the offset (2, 1) counts with 5 <= 6 and (2, 2) does not with 8.
            if (dx * dx + dy * dy <= rim * (rim + 1))
                overlay(dx, dy, [](Pixel old, Pixel top) { return std::max(old, top & kAlpha); });
        }
    }
    // The offset (0, 0) was among those above, so the alpha is at least the letter's own here and
    // only the colours are missing.
    overlay(0, 0, [](Pixel old, Pixel top) { return old | (top & ~kAlpha); });

    const PixelRect place{text.place.x - rim, text.place.y - rim, bitmap.width(), bitmap.height()};
    return {textImage(std::move(bitmap)), place};
}

TextLayout::TextLayout(std::string_view text, Font& font, float maxWidth) : font_(&font)
{
    const std::u32string characters = decode(text);
    if (characters.empty())
        return;
    // `start` may equal the size, so that text that ends in a line end gets an empty last line.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), maxWidth);
        start = end + 1;
    }
}

// A `maxWidth` of 0 or less means no wrapping. With characters 10 wide and 50 to fill, "ab cdef"
// overflows at "e", goes back to the break after the space, and gives "ab" and "cdef".
void TextLayout::addParagraph(std::u32string_view paragraph, float maxWidth)
{
    if (maxWidth <= 0 || paragraph.empty()) {
        addLine(paragraph);
        return;
    }
    const std::vector<char> breaks = breaksOf(paragraph);
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    int width = 0;
    for (std::size_t i = 0; i < paragraph.size();) {
        width += font_->advance(paragraph[i]);
        // Spaces may hang over the edge, and a line takes at least one character.
        if (static_cast<float>(width) <= maxWidth || paragraph[i] == U' ' || i == start) {
            // The values for a break that must be and one that may be are the lowest, so this
            // takes both.
            if (breaks[i++] <= LINEBREAK_ALLOWBREAK)
                lastBreak = i;
            continue;
        }
        // A word that is longer than a line is cut where the line is full.
        const std::size_t end = lastBreak > start ? lastBreak : i;
        // Trailing spaces go, or they would count in the width and shift a centred or
        // right-aligned line. A line of spaces alone becomes empty.
        const std::u32string_view line = paragraph.substr(start, end - start);
        addLine(line.substr(0, line.find_last_not_of(U' ') + 1));
        // What follows the break is measured again, as part of the next line.
        start = i = end;
        width = 0;
    }
    addLine(paragraph.substr(start));
}

void TextLayout::addLine(std::u32string_view characters)
{
    int width = 0;
    for (const char32_t character : characters)
        width += font_->advance(character);
    lines_.push_back({std::u32string(characters), width});
    size_.width = std::max(size_.width, static_cast<float>(width));
    size_.height += static_cast<float>(font_->linePitch());
}

TextImage TextLayout::rasterise(Align align, float width) const
{
    // Run twice, first to find the bounds of the ink and then to draw, so both passes place each
    // glyph alike.
    const auto forEachGlyph = [&](auto visit) {
        int baseline = font_->baseline();
        for (const Line& line : lines_) {
            int pen = indent(align, static_cast<int>(width) - line.width);
            for (const char32_t character : line.characters) {
                const Glyph& glyph = font_->glyph(character);
                if (!glyph.mask.empty())
                    visit(glyph.mask, pen + glyph.left, baseline + glyph.top);
                pen += font_->advance(character);
            }
            baseline += font_->linePitch();
        }
    };

    PixelRect ink;
    forEachGlyph([&](const Mask& mask, int x, int y) {
        ink = ink.united({x, y, mask.width(), mask.height()});
    });
    // Ink may begin left of or above the origin, so each glyph is moved by the corner of the
    // bounds to lie inside the bitmap.
    Bitmap bitmap(ink.width, ink.height);
    forEachGlyph(
        [&](const Mask& mask, int x, int y) { stamp(bitmap, mask, x - ink.x, y - ink.y); });
    return {textImage(std::move(bitmap)), ink};
}

} // namespace engine
