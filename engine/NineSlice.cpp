#include "engine/NineSlice.h"

#include "engine/Canvas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// One of the three bands along an axis: where it lies in the picture, and where in the node.
struct Band {
    int sourceStart;
    int sourceLength;
    float start;
    float length;
};

// A node too small for both outer thirds shows as much of each as fits.
std::array<Band, 3> bandsOf(int sourceLength, float length)
{
    const int third = sourceLength / 3;
    const int edge = std::min(third, static_cast<int>(length / 2));
    const auto rim = static_cast<float>(edge);
    return {{{0, edge, 0, rim},
             {third, sourceLength - 2 * third, rim, length - 2 * rim},
             {sourceLength - edge, edge, length - rim, rim}}};
}

} // namespace

NineSlice::NineSlice(std::string_view path) : texture_(textures().get(path))
{
    setAnchor(kCentre);
    if (texture_)
        setSize(texture_->size());
}

NineSlice::NineSlice(std::string_view path, Size size) : NineSlice(path)
{
    setSize(size);
}

void NineSlice::draw(Canvas& canvas) const
{
    if (!texture_ || !canvas.shows({{}, size()}))
        return;
    const Image& image = texture_->image();
    for (const Band& row : bandsOf(image.bitmap.height(), height())) {
        const int sourceTop = image.bitmap.height() - row.sourceStart - row.sourceLength;
        for (const Band& column : bandsOf(image.bitmap.width(), width())) {
            canvas.draw(image,
                        {column.sourceStart, sourceTop, column.sourceLength, row.sourceLength},
                        {{column.start, row.start}, {column.length, row.length}});
        }
    }
}

void NineSlice::keepPixels() const
{
    if (texture_)
        texture_->keepDecoded();
}

} // namespace engine
