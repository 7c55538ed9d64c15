// The whole game, played by the bot. The fixture fails a run that shows an untranslated text or
// misses a resource, and the bot one whose battle stands still.
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "engine/Clock.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Bot.h"

#include <iostream>

using playtest::Bot;
using namespace testing;

namespace {

// The battle goes on behind a popup, so a fast hero may be a little higher when the bot looks.
Matcher<Bot::Sight> seen(const std::string& name, int floor)
{
    return AllOf(Field("name", &Bot::Sight::name, name),
                 Field("floor", &Bot::Sight::floor, AllOf(Ge(floor), Le(floor + 2))));
}

class PlaythroughTest : public GameTest {
protected:
    Bot bot{game};
};

TEST_F(PlaythroughTest, ANewPlayerClimbsToFloor100AndIsRevived)
{
    const std::time_t launchedAt = engine::wallClock().now();
    game.start();
    bot.climbTo(100);
    std::cout << "floor 100 after " << (engine::wallClock().now() - launchedAt) / 60 << " min\n";
    const int keys = std::stoi(saved("k_bc"));

    bot.revive();
    EXPECT_THAT(bot.sights(),
                ElementsAre(seen("guide", 1), seen("package_5000", 20), seen("guide", 100)));
    EXPECT_EQ(saved("d_revival"), "2");
    EXPECT_EQ(saved("k_gh"), "1");
    EXPECT_GT(std::stoi(saved("k_bc")), keys);

    bot.climbTo(5);
    EXPECT_EQ(saved("d_high_stage"), "100");
}

TEST_F(PlaythroughTest, AStrongHeroMeetsEveryMilestoneUpToFloor1101)
{
    // The last weapon, artifacts to match it and a day's move boost, on the first floor.
    prepare({{"k_gh", "53"}, {"k_fg", "9000,45,9000,0,0,0,10,0,0,0,0"}, {"k_pq", "86400"}});
    startPastTutorial();
    bot.climbTo(1101);

    EXPECT_THAT(bot.sights(), ElementsAre(seen("package_5000", 20), seen("CLEAR_100", 101),
                                          seen("package_29900", 250), seen("CLEAR_300", 301),
                                          seen("CLEAR_600", 601), seen("CLEAR_900", 901),
                                          seen("CLEAR_1000", 1001), seen("CLEAR_1100-2", 1101)));
    EXPECT_THAT(saved("k_rs"), StartsWith("1,1,1,1,1"));
    EXPECT_THAT(HelloWorld::getInstance()->pets, SizeIs(5));
}

TEST_F(PlaythroughTest, ABattleThatStandsStillFailsTheRun)
{
    startPastTutorial();
    HelloWorld::getInstance()->hero->heroStopAllAction();
    EXPECT_THAT([this] { bot.climbTo(2); },
                ThrowsMessage<std::runtime_error>(HasSubstr("stands still")));
}

} // namespace
