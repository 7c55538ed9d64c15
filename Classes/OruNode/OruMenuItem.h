// A button of an OruMenu, anchored at its centre. It has no look of its own, and its touch
// rectangle may be larger than it is.
#pragma once

#include "engine/Node.h"

#include <functional>

namespace OruNode {

class OruMenuItem : public engine::Node, public engine::Pressable {
public:
    using Callback = std::function<void(OruMenuItem&)>;

    static engine::Handle<OruMenuItem> create(Callback callback = {});
    explicit OruMenuItem(Callback callback = {});

    void setCallback(Callback callback);
    // Calls the callback, unless the item is disabled.
    virtual void activate();

    // A held item stays held through this, so a repeating purchase that has run out of money goes
    // on as soon as more comes in.
    bool isEnabled() const override { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Whether a finger holds the item; rows poll this to repeat a purchase.
    bool isSelected() const { return selected_; }
    virtual void selected();
    virtual void unselected();

    // The touch rectangle, in the menu's space, is placed by the anchor as the item is, and ignores
    // its scale. A size of zero stands for the item's own.
    void setTouchRect(engine::Size size);
    engine::Rect getTouchRect() const;

    std::string picture() const override;
    engine::Vec2 pressPoint() const override;

private:
    engine::Rect anchoredRect(engine::Size size) const;

    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    engine::Size touchSize;
};

} // namespace OruNode
