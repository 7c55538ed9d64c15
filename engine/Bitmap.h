// Pixels in memory, in rows from the top down.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

// A box of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    PixelRect intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left,
                std::min(bottom(), other.bottom()) - top};
    }
    // The smallest box around both.
    PixelRect united(const PixelRect& other) const
    {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }
};

template <class T>
class Raster {
public:
    Raster() = default;
    Raster(int width, int height) : width_(width), height_(height), cells_(offset(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return cells_.empty(); }

    T* row(int y) { return cells_.data() + offset(y); }
    const T* row(int y) const { return cells_.data() + offset(y); }

private:
    std::size_t offset(int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

using Bitmap = Raster<Pixel>;

// Rows of pixels that someone else keeps, such as a bitmap or a window's surface.
struct PixelView {
    Pixel* pixels = nullptr;  // the top left
    std::ptrdiff_t pitch = 0; // in pixels, from one row to the next
    int width = 0;
    int height = 0;

    Pixel* row(int y) const { return pixels + y * pitch; }
};

inline PixelView viewOf(Bitmap& bitmap)
{
    return {bitmap.row(0), bitmap.width(), bitmap.width(), bitmap.height()};
}
// How much of each pixel a shape covers, from 0 to 255.
using Mask = Raster<std::uint8_t>;

// Where the pixels of a row that are not clear begin, and where they end.
struct InkSpan {
    int start = 0;
    int end = 0;
};

// A bitmap to draw from. One without any transparency is copied rather than blended, and of one
// with it only the ink of each row is blended, as clear pixels leave what lies below as it is.
struct Image {
    Bitmap bitmap;
    bool opaque = false;
    std::vector<InkSpan> ink; // of each row, or none: then all of every row is blended
};

} // namespace engine
