// The quests' runs, by hand and on auto, and what becomes of them while the player is away.
#include "tests/Classes/cells/RowTest.h"

using namespace rows;
using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Shown on a quest that is owned and idle, so it also tells whether a run is under way.
constexpr const char* kTapHint = "タップ！";
constexpr const char* kAutoForGems = "btn_auto_jewel_on.png"; // the gem counter shares its name

// A tap on the icon starts a run, whereas press() buys a level.
class QuestRowTest : public RowTest {
protected:
    void tapIcon(int id) { game.tap(reach(*quest(id).iconItem)); }
    // The id is cast as it is, so E_QUEST has to count from 1 like the rows.
    static double secondsLeft(int id) { return userInfo().getQuestTime(static_cast<E_QUEST>(id)); }
};

TEST_F(QuestRowTest, AManualQuestRunsOnceForEachStart)
{
    // The gold is exactly the price of the third quest, which makes every later coin the pay of a
    // run.
    open("QUEST", {{"k_ab", "1950"}});
    tapIcon(3); // locked
    EXPECT_FALSE(quest(3).isRunning);
    EXPECT_THAT(textsOf(quest(3)), Not(Contains(kTapHint)));
    press(quest(3));
    EXPECT_THAT(textsOf(quest(3)), IsSupersetOf({kTapHint, "落とし物さがし\nLV. 1", "2.1 A",
                                                 "00:00:05", "+ 1.0A", "2.1A"}));

    tapIcon(3);
    game.wait(2.2);
    // A tap during a run must not start it anew: 2.8 s are left and are shown as 3.
    tapIcon(3);
    EXPECT_THAT(textsOf(quest(3)), AllOf(Contains("00:00:03"), Not(Contains(kTapHint))));
    game.wait(2.6);
    EXPECT_EQ(gold(), 0);
    // By now 10.8 s have passed, enough for two runs of 5 s. A single pay of 2100 shows that the
    // quest stopped after the first and that the second tap was not kept for later.
    game.wait(6);
    EXPECT_EQ(gold(), 2100);
    EXPECT_THAT(textsOf(quest(3)), IsSupersetOf({kTapHint, "00:00:05"}));
}

TEST_F(QuestRowTest, ARunPaysWhatItsRowShowsWithEveryBonus)
{
    // 10, half as much again on auto, 30 % more by the artifact, and five times that by the boost.
    open("QUEST",
         {{"k_ij", "1"},
          {"k_jk", "1"},
          {"k_fg", "0,0,0,3"},
          {"k_mn", "100"},
          {"k_opq", ownedCostumes({Costume::MoreAutoQuestGold, Costume::StrongerCoinBoost})}});
    // 10 becomes 15 on auto and 19.5 with the artifact. The fraction is dropped before the boost,
    // so the pay is 5 x 19 = 95 and not 97.
    EXPECT_THAT(textsOf(quest(1)), IsSupersetOf({"95", "+ 6"}));
    game.wait(1);
    EXPECT_EQ(gold(), 95);
}

TEST_F(QuestRowTest, AutoIsSoldInOrderAndKeepsAQuestRunning)
{
    open("QUEST", {{"k_ij", "1"}, {"k_ab", "101100"}, {"k_cd", "999"}});
    game.tap("GOLD");
    EXPECT_THAT(textsOf(quest(1)), Contains("AUTO"));
    EXPECT_THAT(textsOf(autoQuest()), IsSupersetOf({"イノシシ退治", "14.5A", "200"}));
    game.wait(3.5);
    // The automation took 1100 of the gold, and three whole runs of a second have paid 10 each
    // since.
    EXPECT_EQ(gold(), 100'030);
    EXPECT_FALSE(button("GOLD").enabled) << "the second quest is locked";
    EXPECT_FALSE(button(kAutoForGems).enabled);
}

TEST_F(QuestRowTest, AutoSellsOutWithTheLastQuest)
{
    // All 25 quests are owned and 24 are automated, so this buys the last one.
    open("QUEST", {{"k_ij", listOf(std::vector(25, 1))}, {"k_jk", "24"}, {"k_cd", "400"}});
    game.tap(kAutoForGems);
    game.tap(kYes);
    game.wait(1.1);
    EXPECT_THAT(textsOf(autoQuest()),
                AllOf(Contains("すべて自動化済み"), Contains("MAX").Times(2)));
    EXPECT_FALSE(button("GOLD").enabled);
    EXPECT_FALSE(button(kAutoForGems).enabled);
}

TEST_F(QuestRowTest, ARunGoesOnWhileThePlayerIsAway)
{
    open("QUEST", {{"k_ij", "0,0,0,0,0,1"}}); // a minute
    tapIcon(6);
    game.wait(5);
    game.away(20);
    game.restart(20);
    game.wait(0.1);
    // The clock is kept in whole seconds, and the title takes a few more.
    const double left = secondsLeft(6);
    // Of the 60 s, 5 passed in play, 20 away and 20 between two starts, which leaves 15 less the
    // time spent on the title.
    EXPECT_NEAR(left, 12.5, 3);
    // The gauge fills as the clock runs down: with 12.5 of 60 s left it stands near 79 %.
    EXPECT_NEAR(quest(6).timeGauge->percent(), 100 - left * 100 / 60, 2);
    // Stops half a second short, to show that the pay comes neither early nor at the return.
    game.wait(left - 0.5);
    EXPECT_EQ(gold(), 0);
    game.wait(1.5);
    EXPECT_EQ(gold(), 18'144'000);
    EXPECT_FALSE(quest(6).isRunning);
}

TEST_F(QuestRowTest, ALongAbsencePaysOneRunWithTheGoldRateButNoBoost)
{
    // The second quest is on auto, the third is started by hand and the fourth is left idle, so
    // each kind is seen after the absence.
    open("QUEST", {{"k_ij", "0,1,1,1"}, {"k_jk", "2"}, {"k_fg", "0,0,0,1"}, {"k_mn", "100"}});
    tapIcon(3);
    game.away(3600);
    game.frame();
    // An hour would have covered many runs, but each quest is paid for one: 2220 x 1.1 = 2442.
    EXPECT_EQ(gold(), 2442); // 120 + 2100, and a tenth; the fourth quest stood idle
    EXPECT_TRUE(quest(2).isRunning);
    EXPECT_FALSE(quest(3).isRunning);
}

TEST_F(QuestRowTest, OnlyTimeRunsTheClockDown)
{
    open("QUEST", {{"k_ij", "0,0,0,0,0,1"}, {"k_bc", "100000"}});
    tapIcon(6);
    game.tap("ARTIFACT");
    game.hold(reach(*artifact(4).upgradeButton), 3.2); // each level redraws the quests
    // Makes sure that there were plenty of redraws. Had each of them moved the clock, far less
    // than 56.5 s would be left.
    EXPECT_GT(artifact(4).level, 20);
    EXPECT_NEAR(secondsLeft(6), 56.5, 0.5);
    game.wait(50);
    EXPECT_NEAR(secondsLeft(6), 6.5, 0.5);
}

TEST_F(QuestRowTest, TheTimeArtifactAndTheCostumeShortenARun)
{
    open("ARTIFACT", {{"k_bc", "2600"},
                      {"k_fg", "0,0,0,0,24"},
                      {"k_opq", ownedCostumes({Costume::ShorterQuests})}});
    // The last level is bought here, so the quest's row, on a closed tab, has to take up the new
    // time by itself: 180 x 0.8 x 0.5 = 72 minutes.
    press(artifact(5));
    EXPECT_THAT(textsOf(quest(19)), Contains("01:12:00")); // three hours x 0.8 x 0.5
}

TEST_F(QuestRowTest, FreeLevelsComeInFoursAndNeverPassTheLastLevel)
{
    open("QUEST", {{"k_ab", std::string(60, '9')},
                   {"k_ij", "0,896"},
                   {"k_opq", ownedCostumes({Costume::FreeQuestLevels})}});
    std::set<int> steps;
    // Free levels come by chance, so many purchases are needed to see both outcomes. Even 40 steps
    // of 5 reach only level 200, far from the last.
    for (int purchase = 0; purchase < 40; ++purchase) {
        const int before = quest(1).level;
        press(quest(1));
        steps.insert(quest(1).level - before);
    }
    EXPECT_EQ(steps, (std::set{1, 5}));
    // From 896 a purchase leads to 897, and four free levels would make 901, past the last level
    // of 900. So each step must be a single one.
    for (int level = 897; level <= 900; ++level) {
        press(quest(2));
        EXPECT_EQ(quest(2).level, level);
    }
}

TEST_F(QuestRowTest, TheTwentiethQuestIsAnAchievementOnlyWithoutLevelling)
{
    // The levelled case comes first, so no earlier unlocking can be mistaken for its own.
    for (const bool levelled : {true, false}) {
        game.close();
        open("QUEST", {{"k_ab", std::string(40, '9')}, {"k_ij", levelled ? "1,2" : "1,1"}});
        press(quest(20));
        EXPECT_EQ(hasUnlocked("Quest20WithoutLevelling"), !levelled);
    }
}

TEST_F(QuestRowTest, TheFirstQuestIsAnAchievementAtLevel300)
{
    // The first press reaches 299 and the second 300, one on each side of the limit.
    open("QUEST", {{"k_ab", std::string(40, '9')}, {"k_ij", "298"}});
    press(quest(1));
    EXPECT_FALSE(hasUnlocked("Quest1AtLevel300"));
    press(quest(1));
    EXPECT_TRUE(hasUnlocked("Quest1AtLevel300"));
}

} // namespace
