/*
 * Routes one finger to the items of the menu. A touch is claimed only if it begins on a usable
 * item; moves then shift the selection, and lifting the finger activates the item under it. All
 * changes of the selection go through select(), which keeps the calls of selected() and
 * unselected() paired.
 */
#include "Classes/OruNode/OruMenu.h"

#include "engine/Log.h"
#include "engine/Stage.h"

using namespace engine;

namespace OruNode {

Handle<OruMenu> OruMenu::create(const Items& items)
{
    return make<OruMenu>(items);
}

OruMenu::OruMenu(const Items& items) : Node(stage().visibleSize())
{
    int z = 0;
    for (const auto& item : items)
        addChild(item, {.z = z++});
    setCascading(true);
    setTouchMode(TouchMode::Swallow);
}

Handle<OruMenuItem> OruMenu::getItemForTouch(const Touch& touch) const
{
    if (!isInView(touch.location))
        return nullptr;
    // The touch rectangles are in the menu's space, so the point must be too.
    const Vec2 point = toLocal(touch.location);
    // Runs backwards so that the topmost of overlapping items wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<OruMenuItem>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->getTouchRect().contains(point))
            return item;
    }
    return nullptr;
}

bool OruMenu::onTouchBegan(const Touch& touch)
{
    if (tracking_ || !enabled_ || !isShown())
        return false;
    select(getItemForTouch(touch));
    // A touch that hits no item is refused, which leaves it to whatever lies beneath.
    tracking_ = selectedItem_ != nullptr;
    return tracking_;
}

void OruMenu::onTouchMoved(const Touch& touch)
{
    if (!tracking_)
        log("OruMenu: a touch moved that the menu is not tracking");
    select(getItemForTouch(touch));
}

void OruMenu::onTouchEnded(const Touch& /*touch*/)
{
    // Keeps the item alive and known, since endTouch() clears the selection. The item is thus
    // already released when its callback runs.
    const auto item = selectedItem_;
    endTouch();
    // An item may have been taken out of the menu while the finger held it.
    if (item && item->parent() == this)
        item->activate();
}

void OruMenu::onTouchCancelled(const Touch& /*touch*/)
{
    endTouch();
}

void OruMenu::onExit()
{
    // A menu that leaves the stage in mid-touch would otherwise keep its item held and refuse the
    // next touch.
    endTouch();
    Node::onExit();
}

void OruMenu::select(Handle<OruMenuItem> item)
{
    // Moves within one item end here, so it isn't released and pressed again each time.
    if (item == selectedItem_)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = std::move(item);
    if (selectedItem_)
        selectedItem_->selected();
}

void OruMenu::endTouch()
{
    select(nullptr);
    tracking_ = false;
}

} // namespace OruNode
