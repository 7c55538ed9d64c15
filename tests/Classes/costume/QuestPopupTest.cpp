/*
 * Checks the daily missions popup: three revivals pay 50 gems, and a thousand floors pay 15
 * minutes of move boost. Each test saves the two counts, opens the popup through openWith, and
 * compares labels and saved values after collecting, waiting or restarting.
 */
#include "tests/support/GameTest.h"

namespace {

constexpr std::string_view kCollect = "btn_on.png";

class QuestPopupTest : public GameTest {
protected:
    // The progress is "revivals,floors". It is laid down before the game starts, and a test may
    // prepare other keys beforehand.
    void openWith(const std::string& progress)
    {
        prepare({{"k_qdq", progress}});
        startPastTutorial();
        game.tap("DAILY_MISSION");
    }
};

TEST_F(QuestPopupTest, ThreeRevivalsPayFiftyGemsOnce)
{
    prepare({{"k_cd", "7"}, {"k_pq", "0"}});
    openWith("3,999");
    ASSERT_EQ(buttons(kCollect).size(), 1);
    // Kept because the button goes away, while the later taps must hit the same spot, both under
    // the reward message and after it.
    const engine::Vec2 collect = button(kCollect).centre;
    game.tap(collect);
    EXPECT_TRUE(showsPart("ダイヤ 50個\n"));
    EXPECT_EQ(saved("k_cd"), "57");
    EXPECT_EQ(saved("k_qdq"), "0,999");

    game.tap(collect);
    game.tap(kOk);
    game.tap(collect);
    EXPECT_FALSE(hasButton(kOk));
    EXPECT_EQ(saved("k_cd"), "57");
    EXPECT_EQ(saved("k_pq"), "0");

    game.restart();
    game.tap("DAILY_MISSION");
    EXPECT_TRUE(shows("0 / 3"));
    EXPECT_TRUE(shows("999 / 1000"));
    EXPECT_FALSE(hasButton(kCollect));
}

TEST_F(QuestPopupTest, AThousandFloorsStartAQuarterHourOfMoveBoost)
{
    prepare({{"k_cd", "7"}});
    openWith("2,1000");
    game.wait(2); // with no boost to count, the timer has stopped by now
    game.tap(kCollect);
    EXPECT_TRUE(showsPart("快速の靴 15分\n"));
    EXPECT_TRUE(shows("0 / 1000"));
    EXPECT_EQ(saved("k_qdq"), "2,0");
    EXPECT_EQ(saved("k_pq"), "900");
    EXPECT_EQ(saved("k_cd"), "7");
    game.wait(5.5);
    EXPECT_EQ(saved("k_pq"), "895");
}

TEST_F(QuestPopupTest, ARunningBoostIsLengthenedAndSpentNoFaster)
{
    prepare({{"k_pq", "100"}});
    openWith("0,1000");
    game.tap(kCollect);
    game.wait(5.5);
    // 100 + 900 - 5. A second timer started by the reward would have taken 10.
    EXPECT_EQ(saved("k_pq"), "995");
}

TEST_F(QuestPopupTest, TheThousandthFloorShowsWithoutReopening)
{
    prepare({{"k_de", "7"}, {"k_ef", "5"}, {"k_gh", "10"}});
    openWith("0,999");
    EXPECT_TRUE(shows("快速の靴\n15分"));
    EXPECT_FALSE(hasButton(kCollect));
    game.wait(6.1);
    EXPECT_TRUE(shows("1000 / 1000"));
    EXPECT_TRUE(shows("快速の靴\n15分"));
    EXPECT_TRUE(hasButton(kCollect));
}

TEST_F(QuestPopupTest, APressThatOutlastsARefreshCollectsItsOwnMission)
{
    openWith("3,1000");
    // The popup refreshes every three seconds, so the finger is still down when its rows are
    // updated. The revivals must be collected and the floors left at 1000.
    game.hold(buttons(kCollect).front().centre, 3.5);
    EXPECT_EQ(saved("k_qdq"), "0,1000");
}

TEST_F(QuestPopupTest, OnlyItsButtonClosesIt)
{
    openWith("0,0");
    game.back();
    game.tap("MENU");
    EXPECT_EQ(backState(), 21);
    game.tap("CLOSE");
    EXPECT_EQ(backState(), 0);
    EXPECT_FALSE(shows("0 / 3"));
}

} // namespace
