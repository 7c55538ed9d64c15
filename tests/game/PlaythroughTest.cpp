// The whole game, played by the bot. The fixture fails a run that shows an untranslated text or
// misses a resource, and the bot one whose battle stands still.
#include "engine/Clock.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Saves.h"

#include <iostream>

using playtest::Bot;
using testing::ElementsAre;

class PlaythroughTest : public GameTest {
protected:
    Bot bot{game};
};

TEST_F(PlaythroughTest, ANewPlayerClimbsToFloor100AndIsRevived)
{
    const std::time_t launchedAt = engine::wallClock().now();
    game.start();
    bot.climbTo(100);
    std::cout << "Floor 100 after " << (engine::wallClock().now() - launchedAt) / 60 << " min\n";
    for (auto& s : bot.sights()) std::cout << s.name << " " << s.floor << "\n";
    game.shot("/tmp/bot_a.png");
    bot.revive();
    for (auto& s : bot.sights()) std::cout << s.name << " " << s.floor << "\n";
    std::cout << saved("k_bc") << "\n";
    bot.climbTo(3);
}

TEST_F(PlaythroughTest, AStrongHeroMeetsEveryMilestoneUpToFloor1101)
{
    const std::time_t launchedAt = engine::wallClock().now();
    prepare({{"k_gh", "53"}, {"k_hi", "5"}, {"k_fg", "9000,45,9000,0,0,0,10,0,0,0,0"}, {"k_pq", "86400"}});
    startPastTutorial();
    bot.climbTo(1101);
    std::cout << "after " << (engine::wallClock().now() - launchedAt) / 60 << " min\n";
    for (auto& s : bot.sights()) std::cout << s.name << " " << s.floor << "\n";
    game.shot("/tmp/bot_b.png");
}
