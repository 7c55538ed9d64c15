// Fonts at a size, and the cache that shares them. A font file is opened once for all its sizes
// and read piecemeal; each glyph is measured once and rasterised once.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Typeface;

struct Glyph {
    Mask mask;
    // From the pen on the baseline to the mask's top left corner, with y growing down.
    int left = 0;
    int top = 0;
};

class Font {
public:
    // The system font lends the characters that the typeface lacks.
    Font(Handle<Typeface> typeface, int size);

    int linePitch() const;
    // From the top of a line, such that capitals and kanji stand in its middle.
    int baseline();
    int advance(char32_t character);
    const Glyph& glyph(char32_t character);

private:
    Typeface& typefaceFor(char32_t character);

    Handle<Typeface> typeface_;
    int size_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

class FontCache {
public:
    // An empty path asks for the system font, which also stands in for one that is missing.
    Handle<Font> get(std::string_view path, float size);

private:
    struct Family {
        Handle<Typeface> typeface;
        std::map<int, Handle<Font>> bySize;
    };

    std::map<std::string, Family, std::less<>> byPath_;
};

} // namespace engine
