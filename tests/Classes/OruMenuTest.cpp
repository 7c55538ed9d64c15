/*
 * Plays touches against a menu of two sprite buttons whose callbacks append their letters to one
 * string, so that the string shows which items fired and in what order. Item state is checked
 * beside it through the selected flag and the tags of the visible images. The menu follows one
 * finger from press to lift and fires only what lies under it at the end. Later tests change items
 * in the middle of a touch, put the menu in a scrolling list or let a callback destroy it.
 */
#include "Classes/OruNode/OruMenu.h"

#include "Classes/OruNode/OruAction.h"
#include "Classes/OruNode/OruMenuItemLabel.h"
#include "Classes/OruNode/OruMenuItemSprite.h"
#include "engine/ScrollView.h"
#include "tests/support/FingerFixture.h"

using namespace engine;
using namespace OruNode;

namespace {

constexpr Vec2 kA{200, 200};
constexpr Vec2 kB{400, 200};
constexpr Vec2 kNowhere{600, 600};

Handle<Node> image()
{
    // Each call makes a new node, because an item holds its three images as separate children.
    return make<Node>(Size{60, 40});
}

// The tags of an item's visible images: 1 normal, 2 selected, 3 disabled.
std::string look(const Node& item)
{
    std::string tags;
    for (const auto& child : item.children())
        tags += child->isVisible() ? std::to_string(child->tag()) : "";
    return tags;
}

class OruMenuTest : public FingerFixture {
protected:
    Handle<OruMenuItemSprite> addButton(char name, Vec2 position)
    {
        return menu->addChild(OruMenuItemSprite::create(image(), image(), image(), record(name)),
                              {.at = position});
    }
    OruMenuItem::Callback record(char name)
    {
        return [this, name](OruMenuItem&) { fired += name; };
    }

    std::string fired;
    // The order of these members matters: addButton needs the menu, and B, added after A, lies on
    // top when both share a place.
    Handle<OruMenu> menu = layer->addChild(OruMenu::create());
    Handle<OruMenuItemSprite> a = addButton('A', kA);
    Handle<OruMenuItemSprite> b = addButton('B', kB);
};

TEST_F(OruMenuTest, TheItemUnderTheLiftedFingerFires)
{
    // A touch must begin on an item to be taken at all, which is why the stroke from kNowhere to
    // kA fires nothing. Once taken, it may leave, return or move on to the other item.
    const std::pair<std::vector<Vec2>, const char*> strokes[] = {
        {{kA}, "A"},     {{kA, kNowhere}, ""}, {{kA, kNowhere, kA}, "A"},
        {{kA, kB}, "B"}, {{kNowhere, kA}, ""},
    };
    for (const auto& [points, expected] : strokes) {
        fired.clear();
        press(points.front());
        for (const Vec2 point : points)
            slide(point);
        lift(points.back());
        EXPECT_EQ(fired, expected);
        EXPECT_EQ(look(*a) + look(*b), "11");
    }
}

TEST_F(OruMenuTest, ASecondFingerAndACancelledTouchFireNothing)
{
    press(kA);
    // Finger 1 goes down and up on B while finger 0 holds A; the menu neither fires B nor lets go
    // of A.
    stage().touchDown({kB, 1});
    stage().touchUp({kB, 1});
    EXPECT_TRUE(a->isSelected());
    stage().cancelTouches();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(fired, "");

    // The next tap works, so the cancelled touch has not left the menu waiting for a lift.
    tap(kB);
    EXPECT_EQ(fired, "B");
}

TEST_F(OruMenuTest, TheTopmostItemThatIsVisibleAndEnabledTakesTheTouch)
{
    b->setPosition(kA);
    tap(kA);
    b->setEnabled(false);
    tap(kA);
    b->setEnabled(true);
    b->setVisible(false);
    tap(kA);
    EXPECT_EQ(fired, "BAA");

    menu->setEnabled(false);
    EXPECT_FALSE(menu->onTouchBegan({kA}));
    // Enabled again, so that the second refusal can only come from the hidden parent layer.
    menu->setEnabled(true);
    layer->setVisible(false);
    EXPECT_FALSE(menu->onTouchBegan({kA}));
}

TEST_F(OruMenuTest, TheTouchRectangleIsPlacedByTheAnchor)
{
    EXPECT_EQ(a->getTouchRect(), (Rect{{170, 180}, {60, 40}}));
    // The new size is centred on the item's position: 200 - 100 = 100 across and 200 - 50 = 150
    // up. With the right anchor it spans 0 to 200 across, so x 201 misses and {1, 249} hits.
    a->setTouchRect({200, 100});
    EXPECT_EQ(a->getTouchRect(), (Rect{{100, 150}, {200, 100}}));
    a->setAnchor(kRight);
    tap({201, 200});
    EXPECT_EQ(fired, "");
    tap({1, 249});
    EXPECT_EQ(fired, "A");
}

TEST_F(OruMenuTest, AnItemScrolledOutOfViewTakesNoTouch)
{
    const auto list = layer->addChild(make<ScrollView>(Size{750, 100}), {.at = Vec2{0, 100}});
    list->setContentHeight(400);
    menu->reparent(list->content());
    // The content's origin is now at height 100 + 100 - 400 + 200 = 0, so the buttons keep their
    // screen places while the view ends at 200.
    list->scrollTo(200); // the view's top edge now cuts both buttons in half

    tap({200, 210});
    press({200, 190});
    // The finger ends on the hidden half of B, so the view's limit holds for slides as well as for
    // presses.
    slide({400, 210});
    lift({400, 210});
    EXPECT_EQ(fired, "");
    tap({200, 190});
    EXPECT_EQ(fired, "A");
}

TEST_F(OruMenuTest, AHeldItemStaysHeldWhileItIsDisabledButDoesNotFire)
{
    press(kA);
    // Enabling an enabled item changes nothing; a redraw here would replace the selected image
    // under the finger.
    a->setEnabled(true);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(look(*a), "2");

    a->setEnabled(false);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(look(*a), "3");
    lift(kA);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(fired, "");
}

TEST_F(OruMenuTest, OnlyAChangeOfStateRedrawsAndEnabledShowsTheNormalImage)
{
    a->getNormalImage()->setVisible(false);
    a->setEnabled(true);
    EXPECT_EQ(look(*a), "");
    a->setEnabled(false);
    a->getNormalImage()->setVisible(true);
    // The repeated call leaves alone the normal image that was shown by hand, hence both tags, 1
    // and 3.
    a->setEnabled(false);
    EXPECT_EQ(look(*a), "13");

    // Passing through the opposite state gives a held item its normal image back.
    a->setEnabled(true);
    press(kA);
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(look(*a), "1");
    lift(kA);
    EXPECT_EQ(fired, "A");
}

TEST_F(OruMenuTest, ACallbackMayCloseItsOwnMenu)
{
    // The callback clears itself and drops the menu while it is still running, then reads its
    // captured text. 100 characters are too long for a string's inner buffer, so the text depends
    // on the callable staying alive until it returns.
    a->setCallback([this, name = std::string(100, 'A')](OruMenuItem& item) {
        item.setCallback({});
        std::exchange(menu, nullptr)->removeFromParent();
        fired = name;
    });
    // Without the fixture's handle, the item's life hangs on the menu that the callback removes.
    a.reset();
    tap(kA);
    frame();
    tap(kB);
    EXPECT_EQ(fired, std::string(100, 'A'));
}

TEST_F(OruMenuTest, TheImagesOfASpriteItem)
{
    // The selected image is drawn 1.1 times as large about the centre: 66 by 44 around {200, 200}
    // gives left 167 and top 222.
    const Rect grown = a->getSelectedImage()->worldBounds();
    EXPECT_NEAR(grown.left(), 167, 0.01);
    EXPECT_NEAR(grown.top(), 222, 0.01);

    // One node cannot serve as both images, so the item must end up with a different one.
    a->setSelectedImage(a->getNormalImage());
    EXPECT_NE(a->getSelectedImage(), a->getNormalImage());

    a->setEnabled(false);
    a->setDisabledImage(nullptr);
    EXPECT_EQ(look(*a), "1");

    // The item takes the size of its normal image, and the replaced image leaves the children:
    // only a normal and a selected one remain.
    a->setNormalImage(make<Node>(Size{10, 20}));
    EXPECT_EQ(a->size(), (Size{10, 20}));
    EXPECT_EQ(a->children().size(), 2U);
}

TEST_F(OruMenuTest, ALabelItemSwellsWhileHeldAndGreysWhileDisabled)
{
    const auto item = menu->addChild(
        OruMenuItemLabel::create(make<Label>("label", "", 30), record('L')), {.at = kNowhere});
    item->setScale(2);
    press(kNowhere);
    // The swelling is broken off halfway and begun again. The goal must still be 2 * 1.2 = 2.4,
    // reckoned from the scale at rest and not from the one in passing.
    engine.runFor(0.05);
    slide({0, 0});
    slide(kNowhere);
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(item->scale().x, 2.4f);
    lift(kNowhere);
    EXPECT_FLOAT_EQ(item->scale().x, 2);
    EXPECT_EQ(fired, "L");

    item->setColor({1, 2, 3});
    item->setEnabled(false);
    // Disabling twice must not store the grey as the colour to restore.
    item->setEnabled(false);
    EXPECT_EQ(item->color(), (Color{126, 126, 126}));
    item->setEnabled(true);
    EXPECT_EQ(item->color(), (Color{1, 2, 3}));
}

TEST_F(OruMenuTest, APopupGrowsFromNothing)
{
    OruAction::ActionPopup(*a, OruAction::ACT_BOUNCE);
    // A style of value 3 leaves the scale at 1, while the bounce sets it to 0 at once and grows
    // from there.
    OruAction::ActionPopup(*b, OruAction::ACT_STYLE{3});
    EXPECT_EQ(a->scale().x, 0);
    EXPECT_EQ(b->scale().x, 1);
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(a->scale().x, 1);
}

} // namespace
