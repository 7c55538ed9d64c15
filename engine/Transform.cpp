/*
 * Works out the bounds of a mapped rectangle, the way back through a transform, and the overlap of
 * two rectangles.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Edges that point left or down pull the corner with them. A quarter turn of a 4 by 2
    // rectangle has across (0, 4) and up (-2, 0): the corner moves by (-2, 0) and the size is 2 by
    // 4.
    const Vec2 toCorner{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away infinite, NaN and subnormal areas, not just zero.
    if (!std::isnormal(area))
        return {{}, {}, {kFarAway, kFarAway}};
    Transform result{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // At scale 2 with origin (10, 0), turning back gives (5, 0), so the inverse starts at (-5, 0).
    result.origin = result.turn(origin) * -1;
    return result;
}

Rect intersection(const Rect& a, const Rect& b)
{
    const Vec2 corner{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {corner,
            {std::max(0.0f, std::min(a.right(), b.right()) - corner.x),
             std::max(0.0f, std::min(a.top(), b.top()) - corner.y)}};
}

} // namespace engine
