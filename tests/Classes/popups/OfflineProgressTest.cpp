/*
 * Checks what the hamster earns while the player is away. Each test starts past the tutorial, lets
 * time pass by away() or a restart, and reads the pay from the growth of the gold when the popup's
 * OK is tapped. Until then the pay of several absences adds up in one popup.
 */
#include "Classes/scene/HelloWorld.h"
#include "tests/support/GameTest.h"

namespace {

// With no quest bought, every run is one of the first quest and pays 10. No monster dies on floor
// 120, so the hamster is the only income.
class OfflineProgressTest : public GameTest {
protected:
    OfflineProgressTest()
    {
        prepare({{"k_rs", "0,1"}, {"k_de", "120"}});
        game.setPlain("CLEAR_300_NEW_2", true);
    }

    void away(double seconds)
    {
        game.away(seconds);
        game.frame();
    }

    // What the one popup pays; 0 without one.
    int collect()
    {
        const int before = std::stoi(saved("k_ab"));
        if (hasButton(kOk))
            game.tap(kOk);
        EXPECT_FALSE(hasButton(kOk));
        return std::stoi(saved("k_ab")) - before;
    }
};

TEST_F(OfflineProgressTest, PaysARunForEveryTwentySecondsUpToThreeHours)
{
    startPastTutorial();
    // Only whole runs count: 38 seconds hold one, 610 hold 30. 90,000 seconds are cut to 10,800,
    // which is 540 runs of 10.
    const std::pair<int, int> kGoldByAbsence[] = {{18, 0}, {38, 10}, {610, 300}, {90'000, 5400}};
    for (const auto& [seconds, gold] : kGoldByAbsence) {
        away(seconds);
        EXPECT_EQ(collect(), gold) << seconds;
    }
    game.restart(210);
    EXPECT_TRUE(shows("留守の間にプルルが 100 コイン稼ぎました！"));
    EXPECT_EQ(collect(), 100);
}

TEST_F(OfflineProgressTest, NeedsTheHamster)
{
    prepare({{"k_rs", "1,0"}});
    startPastTutorial();
    away(600);
    EXPECT_FALSE(hasButton(kOk));
}

TEST_F(OfflineProgressTest, TheCoinBoostTriplesIt)
{
    prepare({{"k_mn", "100"}});
    startPastTutorial();
    away(210);
    EXPECT_EQ(collect(), 300);
}

TEST_F(OfflineProgressTest, EachAbsenceIsPaidOnceHoweverOftenThePlayerLeavesBeforeOk)
{
    startPastTutorial();
    away(210);
    away(0);
    away(5);
    away(50);
    // Each absence is rounded down by itself: 10 + 0 + 0 + 2 runs make 120. The 265 seconds taken
    // together would make 13 runs.
    EXPECT_EQ(collect(), 120);
    away(0);
    EXPECT_EQ(collect(), 0);
}

TEST_F(OfflineProgressTest, BackAsksAboutQuittingBeneathIt)
{
    startPastTutorial();
    away(210);
    game.back();
    game.tap("QUIT");
    ASSERT_TRUE(game.isRunning());
    EXPECT_EQ(collect(), 100);
    EXPECT_EQ(backState(), HelloWorld::BACK_QUIT);
}

} // namespace
