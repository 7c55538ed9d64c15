/*
 * Drives a button inside a scrolling list with simulated fingers, to check when a press counts as
 * a click and when the list takes the movement over. The fixture builds the list before the
 * button, which needs it, and the tests judge by the count of clicks, the scroll position and the
 * sprite. The movement limit for a click is far smaller than the drags that scroll.
 */
#include "Classes/JxScrollButton.h"

#include "tests/support/FingerFixture.h"

using namespace engine;

namespace {

// Where the button, 10 points square, stands on the screen.
constexpr Vec2 kButton{100, 300};

class JxScrollButtonTest : public FingerFixture {
protected:
    JxScrollButtonTest()
    {
        // At scroll position 0 the view shows the top 400 of the 1000 points, so content height
        // 900 lands at 900 - 600 = 300, as in kButton.
        list->setContentHeight(1000);
        list->content().addChild(button, {.at = Vec2{100, 900}});
    }

    int fired = 0;
    Handle<ScrollView> list = layer->addChild(make<ScrollView>(Size{400, 400}));
    Handle<JxScrollButton> button =
        JxScrollButton::create(*list, "Oru/10x10.png", [this](JxScrollButton&) { ++fired; });
};

TEST_F(JxScrollButtonTest, APressIsGivenUpBeyondTheSlopOrOffTheButton)
{
    struct Stroke {
        Vec2 from;
        Vec2 via;
        int fires;
    };
    // Each axis is measured alone and allows 5 points: -3 to 2 fires, -3 to 2.1 does not, and 4 on
    // both axes at once fires. The last stroke moves only 2 points but leaves the button, whose
    // half width is 5.
    const Stroke strokes[] = {
        {{0, 0}, {0, 0}, 1},     {{-3, 0}, {2, 0}, 1},    {{-2, -2}, {2, 2}, 1},
        {{-3, 0}, {2.1f, 0}, 0}, {{0, -3}, {0, 2.1f}, 0}, {{4, 0}, {6, 0}, 0},
    };
    for (const Stroke& stroke : strokes) {
        fired = 0;
        press(kButton + stroke.from);
        slide(kButton + stroke.via);
        // Going back to the start before lifting shows that a press once given up stays given up.
        slide(kButton + stroke.from);
        lift(kButton + stroke.from);
        EXPECT_EQ(fired, stroke.fires) << "stroke " << &stroke - strokes;
    }
}

TEST_F(JxScrollButtonTest, TheListIsDraggedFromTheButtonEnabledOrNot)
{
    for (const bool enabled : {true, false}) {
        button->setEnable(enabled);
        list->scrollTo(0);
        press(kButton);
        EXPECT_EQ(button->getTouching(), enabled);
        for (const float rise : {10.0f, 40.0f, 80.0f})
            slide(kButton + Vec2{0, rise});
        EXPECT_NEAR(list->scrollPosition(), 80, 10);
        lift(kButton + Vec2{0, 80});
    }
    EXPECT_EQ(fired, 0);
}

TEST_F(JxScrollButtonTest, ThePartThatIsOutOfViewTakesNoTouch)
{
    // The button's centre rises from 300 to 400, the view's top edge, which leaves only its lower
    // half, 395 to 400, to touch.
    list->scrollTo(100);
    EXPECT_FALSE(button->onTouchBegan({{100, 403}}));
    EXPECT_TRUE(button->onTouchBegan({{100, 397}}));
}

TEST_F(JxScrollButtonTest, FeedbackFollowsThePressAndACancelledTouchFiresNothing)
{
    button->setActionScale(0.1f, 1, 2);
    button->setActionColor(0.1f, {}, {kBlack, 100});
    const Sprite& sprite = *button->getBtnSprite();
    press(kButton);
    // 0.2 seconds outlast the 0.1 of both effects, so the end values are reached.
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(sprite.scale().x, 2);
    EXPECT_EQ(sprite.color(), kBlack);
    EXPECT_EQ(sprite.opacity(), 100);

    stage().cancelTouches();
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(sprite.scale().x, 1);
    EXPECT_EQ(sprite.color(), kWhite);
    EXPECT_EQ(fired, 0);
}

} // namespace
