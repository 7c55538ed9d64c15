/*
 * Drives an engine frame by frame and checks the order of events, the clock, the opening of
 * addresses, screenshots, chance and the search for resources. In the fixture a tiny application
 * and the tests' own callbacks write into one list of events, so that the order of touches, tasks,
 * actions and pauses can be compared as a whole. The tests outside the fixture build engines of
 * their own with other settings.
 */
#include "engine/Engine.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "tests/support/Files.h"
#include "tests/support/TinyApplication.h"
#include "tools/playtest/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

using playtest::eventually;
using namespace engine;
using testing::ElementsAre;

namespace {

class EngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine.launch(std::make_unique<TinyApplication>(events));
        frame();
        events.clear();
    }

    void frame() { engine.step(1.0f / 60); }
    auto noting(const char* event)
    {
        return [this, event] { events.emplace_back(event); };
    }

    // Declared before the engine, so that the list outlives the application that writes to it.
    TinyApplication::Events events;
    playtest::TemporaryFolder folder;
    Engine engine{{.dataDir = folder.path()}};
};

TEST_F(EngineTest, PostedTasksOpenTheNextFrameWhicheverThreadPostsThem)
{
    stage().runningScene()->runAction(act::call(noting("action")));
    // Joined before the frame, so the task is surely posted. It runs ahead of an action that was
    // started earlier, while a task posted by a task waits for the next frame.
    std::thread([this] { post(noting("from a thread")); }).join();
    post([this] { post(noting("from a task")); });
    frame();
    EXPECT_THAT(events, ElementsAre("from a thread", "action"));
    frame();
    EXPECT_EQ(events.back(), "from a task");
}

TEST_F(EngineTest, TheBackgroundCancelsTouchesAndRunsNoFrame)
{
    stage().touchDown({{10, 20}});
    post(noting("task"));
    engine.enterBackground();
    // The repeated call must note nothing more, and the task waits through the frame that does not
    // run until the foreground is back.
    engine.enterBackground();
    frame();
    engine.enterForeground();
    engine.enterForeground();
    frame();
    EXPECT_THAT(events, ElementsAre("down 10 20", "cancel", "background", "foreground", "task"));
}

TEST_F(EngineTest, QuittingFinishesTheFrameAndGoesToTheBackgroundForGood)
{
    post(quit);
    post(noting("rest of the frame"));
    frame();
    engine.enterForeground();
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_TRUE(engine.close());
    EXPECT_THAT(events, ElementsAre("rest of the frame", "background"));
}

TEST_F(EngineTest, TheSimulatedClockKeepsStepWithTheFramesAtEitherRate)
{
    wallClock().set(1'000'000);
    engine.runFor(3600);
    EXPECT_EQ(wallClock().now(), 1'003'600);
    setFrameInterval(1.0 / 30);
    // 0.9 seconds are 27 frames and leave the clock's whole seconds as they were; the 3 frames of
    // the next run complete the 30. The fraction has to survive from one run to the next.
    engine.runFor(0.9);
    EXPECT_EQ(wallClock().now(), 1'003'600);
    engine.runFor(0.1);
    EXPECT_EQ(wallClock().now(), 1'003'601);
}

TEST_F(EngineTest, OnlyWebAndMarketAddressesAreOpened)
{
    for (const char* url : {"http://example.org", "https://example.org/a b", "market://details"}) {
        EXPECT_TRUE(openUrl(url)) << url;
        EXPECT_EQ(engine.lastOpenedUrl(), url);
    }
    // Refused are other schemes, a leading dash that a command could read as an option, and a line
    // break within an otherwise good address.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:1", "http://a\nb"})
        EXPECT_FALSE(openUrl(url)) << url;
}

TEST_F(EngineTest, ACaptureIsWrittenIntoTheDataFolderOrReportedAsFailed)
{
    umask(022); // as on most systems, where a file made without a mode of its own is read by all
    const auto note = [this](bool succeeded, const std::string& path) {
        events.push_back(succeeded ? path : "failed");
    };
    captureScreen("shot.png", note);
    captureScreen("no/such/folder.png", note);
    frame();
    EXPECT_THAT(events, ElementsAre(folder / "shot.png", "failed"));
    EXPECT_THAT(readFile(folder / "shot.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(modeOf(folder / "shot.png"), 0600U);
}

TEST(Browser, GetsTheAddressAsOneArgumentThatNoShellHasSeen)
{
    const playtest::TemporaryFolder folder;
    // As the only command on the search path below, this script is run as the browser, and writes
    // how many arguments it got and the first of them. The slash binds before the plus, so the
    // script ends in a full path.
    writeFile(folder / "xdg-open", "#!/bin/sh\necho \"$#:$1\" >" + folder / "opened");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const Engine engine({.simulated = false});

    // Copied, because setenv may change the text that getenv points to.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_TRUE(openUrl("https://example.org/?a=$(id) ;b"));
    setenv("PATH", searchPath.c_str(), 1);

    ASSERT_TRUE(eventually([&] { return !readFile(folder / "opened").empty(); }));
    EXPECT_EQ(readFile(folder / "opened"), "1:https://example.org/?a=$(id) ;b\n");
}

TEST(Chance, RepeatsFromItsSeedAndReachesBothEnds)
{
    const auto rolls = [](std::uint64_t seed) {
        // A new engine for each call, so that the rolls begin at the seed again.
        const Engine engine({.seed = seed});
        std::vector<int> dice(100);
        std::ranges::generate(dice, [] { return randomInt(1, 3); });
        return dice;
    };
    const std::vector<int> dice = rolls(7);
    EXPECT_EQ(dice, rolls(7));
    EXPECT_NE(dice, rolls(8));
    EXPECT_THAT(std::set(dice.begin(), dice.end()), ElementsAre(1, 2, 3));
}

TEST(ResourceFolders, AreSearchedInOrderAndWhatIsMissingIsRecordedOnce)
{
    const playtest::TemporaryFolder first;
    const playtest::TemporaryFolder second;
    writeFile(first / "both", "first");
    writeFile(second / "both", "second");
    writeFile(second / "empty", "");
    const Engine engine({.resourceDirs = {first.path(), second.path()}});

    EXPECT_EQ(resources().read("both"), "first");
    // An empty file counts as found: it gives an empty text, not nullopt.
    EXPECT_EQ(resources().read("empty"), "");
    EXPECT_EQ(resources().read("gone"), std::nullopt);
    EXPECT_EQ(resources().locate("gone"), std::nullopt);
    EXPECT_THAT(resources().missing(), ElementsAre("gone"));
}

} // namespace
