/*
 * Fills the node's box through the canvas, and as a shield also claims the touches that land
 * inside that box.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Size size, Color color, Opacity opacity) : Node(size)
{
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas) const
{
    canvas.fill({{}, size()});
}

TouchShield::TouchShield(Size size, Opacity opacity) : ColorLayer(size, kBlack, opacity)
{
    setTouchMode(TouchMode::Swallow);
}

bool TouchShield::onTouchBegan(const Touch& touch)
{
    // The box starts at the node's origin, so the touch is first brought into local coordinates.
    return Rect{{}, size()}.contains(toLocal(touch.location));
}

} // namespace engine
