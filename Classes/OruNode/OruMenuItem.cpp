/*
 * Holds the state of a button: its callback, whether it is enabled or held, and its touch
 * rectangle. The menu drives it through selected(), unselected() and activate(); the look is left
 * to the derived classes.
 */
#include "Classes/OruNode/OruMenuItem.h"

using namespace engine;

namespace OruNode {

Handle<OruMenuItem> OruMenuItem::create(Callback callback)
{
    return make<OruMenuItem>(std::move(callback));
}

OruMenuItem::OruMenuItem(Callback callback) : callback_(std::move(callback))
{
    setAnchor(kCentre);
    setCascading(true);
}

void OruMenuItem::setCallback(Callback callback)
{
    callback_ = std::move(callback);
}

void OruMenuItem::activate()
{
    // A copy, because the callback may replace itself.
    if (const auto callback = callback_; callback && enabled_)
        callback(*this);
}

void OruMenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void OruMenuItem::selected()
{
    selected_ = true;
}

void OruMenuItem::unselected()
{
    selected_ = false;
}

void OruMenuItem::setTouchRect(Size size)
{
    touchSize = size;
}

Rect OruMenuItem::getTouchRect() const
{
    // A touch size of zero follows the item's size, even when that changes later.
    return anchoredRect(touchSize == Size{} ? size() : touchSize);
}

std::string OruMenuItem::picture() const
{
    return {};
}

Vec2 OruMenuItem::pressPoint() const
{
    const Vec2 centre = anchoredRect(size()).centre();
    return parent() ? parent()->toWorld(centre) : centre;
}

Rect OruMenuItem::anchoredRect(Size size) const
{
    // The anchor's offset is taken off the position: a 100 by 40 item centred at (200, 100) starts
    // at (150, 80).
    return {position() - size.at(anchor()), size};
}

} // namespace OruNode
