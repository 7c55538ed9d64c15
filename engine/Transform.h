// How a node's coordinates map onto those of another, and all that it inherits on the way down
// the tree.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    // The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    // A transform of no area has none; its stand-in maps every point far away.
    Transform inverse() const;

    friend Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
    friend bool operator==(const Transform&, const Transform&) = default;
};

// A node as the screen sees it.
struct View {
    Transform toWorld;
    Rect clip; // in world coordinates
    Color color;
    Opacity opacity = kOpaque;

    friend bool operator==(const View&, const View&) = default;
};

// Of no size when the two are apart.
Rect intersection(const Rect& a, const Rect& b);

} // namespace engine
