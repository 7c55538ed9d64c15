// Plain boxes of one colour, anchored at their bottom left.
#pragma once

#include "engine/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    ColorLayer(Size size, Color color, Opacity opacity = kOpaque);

protected:
    void draw(Canvas& canvas) const override;
};

// A black box that swallows every touch that lands on it, whatever its opacity.
class TouchShield : public ColorLayer {
public:
    explicit TouchShield(Size size, Opacity opacity = 0);

    bool onTouchBegan(const Touch& touch) override;
};

} // namespace engine
