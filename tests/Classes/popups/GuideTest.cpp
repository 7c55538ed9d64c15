/*
 * Plays the tutorial in the running game and checks which steps are shown, what they leave in the
 * save and where a restart picks them up. A test puts its save and starting step in place before
 * the game starts. It then lets followGuide work through the steps, up to a given one or to the
 * end, or taps by itself and reads shownGuideStep, which is 0 once no step is up. Progress lives
 * in one stored number: 26 after the basic steps, 30 after the advice on revival. The tests stand
 * alone, but within a test the moves build on each other.
 */
#include "Classes/cells/CellQuest.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/GuideFollower.h"

using playtest::followGuide;
using playtest::obeyGuide;
using playtest::shownGuideStep;
using testing::ElementsAre;

namespace {

constexpr std::string_view kNext = "tutorial_next.png";
constexpr std::string_view kBuy = "btn_gift_bg.png";
constexpr engine::Vec2 kFirstQuestIcon{90, 675};

class GuideTest : public GameTest {
protected:
    // Both the save and the step must be written before start(), because the tests expect the game
    // to come up at that step.
    void startAt(int step, const std::map<std::string, std::string>& save = {})
    {
        prepare(save);
        game.setPlain("tuto1", step);
        game.start();
    }

    // The steps that are shown from now to the end.
    std::vector<int> stepsToTheEnd()
    {
        std::vector<int> steps;
        // The limit of 500 moves ends the loop if a step can't be completed; the test then fails
        // on the list instead of hanging.
        for (int moves = 0; shownGuideStep() != 0 && moves < 500; ++moves) {
            // One step may take several moves, so only repeats in a row are merged. A step that
            // came back later would be listed again: 4, 4, 5, 4 gives 4, 5, 4.
            if (steps.empty() || steps.back() != shownGuideStep())
                steps.push_back(shownGuideStep());
            obeyGuide(game);
        }
        return steps;
    }

    static int storedStep() { return StoreKey::kTutorialStep.get(); }
};

TEST_F(GuideTest, ANewPlayerIsLedThroughEveryStepOnce)
{
    game.start();
    // Neither Back nor a tap on the menu may get past the first step. The list below still has to
    // begin with 1.
    game.back();
    game.tap("MENU");
    EXPECT_EQ(backState(), HelloWorld::BACK_GUIDE);

    EXPECT_THAT(stepsToTheEnd(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25));
    EXPECT_EQ(storedStep(), 26);
    EXPECT_EQ(saved("k_hi"), "2");
    EXPECT_THAT(saved("k_ij"), testing::StartsWith("2,1,0,"));
    EXPECT_EQ(saved("k_jk"), "1");
    EXPECT_THAT(saved("k_fg"), testing::StartsWith("1,0,"));

    game.restart();
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

TEST_F(GuideTest, LiftedRowsGoBackToTheirListsAndAskAgainBeforeSpendingGems)
{
    // 300 gems pay for the guide's own purchase of 100 and leave enough for another, so the last
    // tap is one the player can afford.
    startAt(1, {{"k_cd", "300"}});
    followGuide(game);
    for (const std::string_view tab : {"QUEST", "EQUIP", "ARTIFACT"}) {
        game.tap(tab);
        const auto rows = buttons(kBuy);
        ASSERT_GE(rows.size(), 3U) << tab;
        // The difference is signed: each row must lie 150 below the one before it. A row that the
        // guide lifted and didn't put back would break the spacing.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i - 1].centre.y - rows[i].centre.y, 150, 0.01) << tab << i;
    }
    game.tap("SHOP");
    game.tap({630, 375}); // the gold for 100 gems
    EXPECT_EQ(backState(), HelloWorld::BACK_ASK);
}

TEST_F(GuideTest, ARestartResumesAtTheStoredStepAndPassesOverWhatIsDone)
{
    game.start();
    // The pairs are played in turn on one save, so each leg starts where the last one resumed.
    // Leaving at 9 resumes at 5, and from there the guide is followed to 10.
    const struct {
        int left;
        int resumed;
    } kBreaks[] = {{3, 1}, {4, 4}, {9, 5}, {10, 11}, {12, 13}, {14, 15}, {16, 15}, {24, 18}};
    for (const auto& pause : kBreaks) {
        followGuide(game, pause.left);
        game.restart();
        EXPECT_EQ(shownGuideStep(), pause.resumed) << "left at " << pause.left;
    }
    // The same value as after an undisturbed run, although the breaks led back to steps 1 and 5.
    EXPECT_EQ(saved("k_hi"), "2") << "the weapon's lesson was given twice";
}

TEST_F(GuideTest, TheOwnerOfTheRingIsDone)
{
    startAt(15, {{"k_fg", "1"}});
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    EXPECT_EQ(storedStep(), 26);
}

// No monster dies on floor 120, so nothing comes in but the gifts.
TEST_F(GuideTest, GiftsMakeUpThePriceAndNoMore)
{
    startAt(11, {{"k_de", "120"}, {"k_ij", "1"}, {"k_ab", "7"}, {"k_bc", "3"}, {"k_cd", "250"}});
    // The gift fills the purse up to 130; added to the 7 already there it would have made 137.
    EXPECT_EQ(saved("k_ab"), "130");
    followGuide(game, 13);
    EXPECT_EQ(saved("k_ab"), "1100");
    followGuide(game, 16);
    EXPECT_EQ(saved("k_bc"), "20");
    followGuide(game, 20);
    // 250 gems already cover the price, so no gift comes. The next step then spends 100 of them.
    EXPECT_EQ(saved("k_cd"), "250");
    followGuide(game, 21);
    EXPECT_EQ(saved("k_cd"), "150");
}

TEST_F(GuideTest, ALiftedQuestGoesOnRunningAndWatchingItsPrice)
{
    startAt(7, {{"k_de", "120"}, {"k_ij", "1"}, {"k_ab", "0"}});
    followGuide(game, 10);
    game.wait(1);
    // Two runs have paid 15 each, which is enough for the levels at 12 and 13.
    EXPECT_TRUE(button(kBuy).enabled);
    game.tap(kBuy);
    game.tap(kBuy);
    // The two levels cost 12 + 13 = 25 of the 30, and the 5 left over don't pay for the next one.
    game.wait(0.25);
    EXPECT_FALSE(button(kBuy).enabled);

    for (int run = 1; run <= 3; ++run) {
        // If the second tap counted, two passes would make up the three runs, and this would find
        // step 11 on the third.
        ASSERT_EQ(shownGuideStep(), 10) << run;
        game.tap(kFirstQuestIcon);
        game.tap(kFirstQuestIcon); // a tap during a run does not count
        game.wait(1.1);
    }
    EXPECT_EQ(shownGuideStep(), 11);
    EXPECT_FALSE(HelloWorld::getInstance()->questCells[0]->isRunning);
}

TEST_F(GuideTest, TheAutoQuestIsSoldForGoldOnlyAndThenWatchedForThreeSeconds)
{
    startAt(13, {{"k_de", "120"}, {"k_ij", "1,1"}, {"k_cd", "500"}});
    game.wait(1.1);
    game.tap("btn_auto_jewel_on.png");
    EXPECT_FALSE(hasButton(kYes));
    EXPECT_EQ(shownGuideStep(), 13);

    game.tap("GOLD");
    // 2.8 seconds and then 0.4 more bracket the three seconds: no button yet at 2.8, but one at
    // 3.2.
    game.wait(2.8);
    EXPECT_FALSE(hasButton(kNext));
    EXPECT_EQ(saved("k_ab"), "20") << "two runs of the lifted quest";
    game.wait(0.4);
    EXPECT_TRUE(hasButton(kNext));
}

TEST_F(GuideTest, TheAdviceOnRevivalWaitsForTheBasicsAndIsGivenUntilItIsHeardOut)
{
    startAt(15, {{"k_de", "100"}});
    EXPECT_THAT(stepsToTheEnd(), ElementsAre(15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25));

    game.tap("ARTIFACT");
    // Stops with step 29 shown but not finished. The stored step has not moved on, so after the
    // restart the advice begins again at 27.
    followGuide(game, 29);
    game.restart();
    game.tap("ARTIFACT");
    EXPECT_THAT(stepsToTheEnd(), ElementsAre(27, 28, 29));
    EXPECT_EQ(storedStep(), 30);
    game.tap("ARTIFACT");
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

TEST_F(GuideTest, NoAdviceOnRevivalIsGivenBelowFloor100)
{
    startAt(26, {{"k_de", "99"}});
    game.tap("ARTIFACT");
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

// Back is off during the guide, so a step that can't be done would lock the player out for good.
class GuideResumeTest : public GuideTest,
                        public testing::WithParamInterface<std::tuple<int, bool, int>> {};

TEST_P(GuideResumeTest, CanBeFinished)
{
    const auto [step, isRich, floor] = GetParam();
    // Sixty nines are far beyond a 64-bit integer, so the rich player also takes the guide through
    // long-number prices.
    startAt(step, {{"k_ab", isRich ? std::string(60, '9') : "0"}, {"k_de", std::to_string(floor)}});
    ASSERT_EQ(backState(), HelloWorld::BACK_GUIDE);
    followGuide(game);
    EXPECT_EQ(storedStep(), 26);
    game.tap("MENU");
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
}

// Range leaves out its end, so the steps are 1 to 25; with two purses and two floors that makes
// 100 cases.
INSTANTIATE_TEST_SUITE_P(StepRichFloor, GuideResumeTest,
                         testing::Combine(testing::Range(1, 26), testing::Bool(),
                                          testing::Values(1, 120)));

} // namespace
