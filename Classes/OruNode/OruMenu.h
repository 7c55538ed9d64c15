// A group of buttons that share one finger. It stands at (0, 0) of its parent, and its items are
// added as children. The finger may slide from item to item; the one it is lifted from fires.
#pragma once

#include "Classes/OruNode/OruMenuItem.h"

#include <vector>

namespace OruNode {

class OruMenu : public engine::Node {
public:
    using Items = std::vector<engine::Handle<OruMenuItem>>;

    // Later items lie above earlier ones.
    static engine::Handle<OruMenu> create(const Items& items = {});
    explicit OruMenu(const Items& items = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The topmost visible, enabled item whose touch rectangle holds the point. There is none where
    // the menu is scrolled out of its list's view.
    engine::Handle<OruMenuItem> getItemForTouch(const engine::Touch& touch) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onExit() override;

private:
    void select(engine::Handle<OruMenuItem> item);
    void endTouch();

    bool enabled_ = true;
    bool tracking_ = false;
    engine::Handle<OruMenuItem> selectedItem_;
};

} // namespace OruNode
