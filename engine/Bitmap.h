// Pixels in memory, in rows from the top down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

template <class T>
class Raster {
public:
    Raster() = default;
    Raster(int width, int height) : width_(width), height_(height), cells_(offset(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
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
// How much of each pixel a shape covers, from 0 to 255.
using Mask = Raster<std::uint8_t>;

} // namespace engine
