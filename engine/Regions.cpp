#include "engine/Regions.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// What one more box costs beside the pixels in it, as so many pixels: a walk over what is drawn,
// and a hand-over to the window.
constexpr std::int64_t kCostOfABox = 48 * 48;
// So many boxes at most; beyond that, the two closest become one.
constexpr std::size_t kMostBoxes = 12;

std::int64_t area(const PixelRect& box)
{
    return box.empty() ? 0 : std::int64_t{box.width} * box.height;
}

// What painting one box around both costs beyond painting each.
std::int64_t wasteOfMerging(const PixelRect& a, const PixelRect& b)
{
    return area(a.united(b)) - area(a) - area(b) + area(a.intersection(b));
}

} // namespace

void Regions::reset(PixelRect bounds)
{
    bounds_ = bounds;
    boxes_.clear();
}

void Regions::add(PixelRect box)
{
    box = box.intersection(bounds_);
    if (box.empty())
        return;
    // A box that grows may reach others, so the search starts again after every merge.
    for (std::size_t i = 0; i < boxes_.size();) {
        const PixelRect& other = boxes_[i];
        if (!other.intersection(box).empty() || wasteOfMerging(other, box) <= kCostOfABox) {
            box = box.united(other);
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    boxes_.push_back(box);
    if (boxes_.size() > kMostBoxes)
        mergeClosestPair();
}

void Regions::mergeClosestPair()
{
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
            if (const std::int64_t waste = wasteOfMerging(boxes_[i], boxes_[j]);
                waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const PixelRect merged = boxes_[first].united(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    add(merged);
}

} // namespace engine
