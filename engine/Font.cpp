/*
 * Turns font files into glyph masks and measurements by way of SDL_ttf. FontCache keeps one
 * Typeface for each path and one Font for each pixel size of it; the Font remembers what it has
 * measured and drawn, and asks the Typeface for the rest. All sizes share the Typeface's single
 * open font, which is switched to the wanted size before each use.
 */
#include "engine/Font.h"

#include "engine/Resources.h"
#include "engine/Stage.h"
#include "engine/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kSystemFont = "Assets/fonts/system.ttf";
// The layouts assume this, whatever a font's own line height.
constexpr double kLinePitch = 1.15;

// The smallest rectangle around the pixels that aren't zero. A picture without ink, such as that
// of a space, gives an empty one.
PixelRect inkOf(const Bitmap& bitmap)
{
    PixelRect ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.row(y)[x] != 0)
                ink = ink.united({x, y, 1, 1});
        }
    }
    return ink;
}

} // namespace

// One font file. Without the file it has no characters, and measures each as a blank square.
class Typeface {
public:
    // SDL_ttf counts its initialisations, so started_ records whether this object owes a TTF_Quit.
    explicit Typeface(std::string_view path) : started_(TTF_Init() == 0)
    {
        const auto file = resources().locate(path);
        if (!file)
            return;
        font_ = TTF_OpenFontIndex(file->c_str(), size_, 0);
        if (font_)
            TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        else
            resources().reportMissing(path);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface()
    {
        // The font has to be closed while SDL_ttf is still running.
        if (font_)
            TTF_CloseFont(font_);
        if (started_)
            TTF_Quit();
    }

    bool has(char32_t character) const
    {
        return font_ && TTF_GlyphIsProvided32(font_, character) != 0;
    }

    int advance(char32_t character, int size)
    {
        // Stays the answer when the size can't be selected: a square as wide as the font size.
        int advance = size;
        if (select(size))
            TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    Glyph rasterise(char32_t character, int size)
    {
        int left = 0;
        int top = 0;
        if (!select(size) ||
            TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr) != 0)
            return {};
        const Bitmap line =
            toImage(Surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255})))
                .bitmap;
        // SDL draws a whole line, which it widens for a glyph that sticks out.
        const PixelRect ink = inkOf(line);
        // The picture starts at the pen, or further left for a negative bearing, and at the
        // ascent, or higher for a taller glyph. With an ascent of 20, a capital 14 high has its
        // ink from row 6, so its top is 6 - 20 = -14.
        Glyph glyph{Mask(ink.width, ink.height), ink.x + std::min(left, 0),
                    ink.y - std::max(top, TTF_FontAscent(font_))};
        for (int y = 0; y < ink.height; ++y) {
            const Pixel* row = line.row(ink.y + y) + ink.x;
            // The glyph is drawn in white, so its coverage is all in the alpha, the top byte.
            std::transform(row, row + ink.width, glyph.mask.row(y),
                           [](Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
        }
        return glyph;
    }

private:
    bool select(int size)
    {
        // size_ changes only on success, so a failed size is tried again at the next call.
        if (font_ && size != size_ && TTF_SetFontSize(font_, size) == 0)
            size_ = size;
        return font_ && size == size_;
    }

    bool started_;
    int size_ = 1;
    TTF_Font* font_ = nullptr;
};

Font::Font(Handle<Typeface> typeface, int size) : typeface_(std::move(typeface)), size_(size) {}

int Font::linePitch() const
{
    return static_cast<int>(std::lround(size_ * kLinePitch));
}

int Font::baseline()
{
    const Glyph& capital = glyph(U'H');
    // At size 28 the pitch is 32. An H 20 high with its top at -20 gives (32 - 20 + 1) / 2 + 20 =
    // 26, which leaves 6 rows above and 6 below. An odd row goes above.
    return (linePitch() - capital.mask.height() + 1) / 2 - capital.top;
}

Typeface& Font::typefaceFor(char32_t character)
{
    if (typeface_->has(character))
        return *typeface_;
    // The cache keeps the system font, so the reference outlasts the temporary handle.
    return *stage().fonts().get({}, static_cast<float>(size_))->typeface_;
}

int Font::advance(char32_t character)
{
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew)
        entry->second = typefaceFor(character).advance(character, size_);
    return entry->second;
}

// The reference stays good while the font lives, since an unordered_map doesn't move its elements
// when it grows.
const Glyph& Font::glyph(char32_t character)
{
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew)
        entry->second = typefaceFor(character).rasterise(character, size_);
    return entry->second;
}

Handle<Font> FontCache::get(std::string_view path, float size)
{
    if (path.empty())
        path = kSystemFont;
    auto family = byPath_.find(path);
    // A family is kept even if its file is missing, so the file is looked for only once.
    if (family == byPath_.end())
        family = byPath_.emplace(path, Family{make<Typeface>(path), {}}).first;

    // Sizes that round alike share a font: 27.6 and 28.4 both give 28. Anything that rounds below
    // 1 gives 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    Handle<Font>& font = family->second.bySize[pixels];
    if (!font)
        font = make<Font>(family->second.typeface, pixels);
    return font;
}

} // namespace engine
