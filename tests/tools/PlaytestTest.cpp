/*
 * Tests the playtest tool at three levels: its commands served within this process to a tiny
 * application, the checks of the GameTest fixture, and the built program run as a process of its
 * own. In the first, commands go in as text, each answer comes back as a line of JSON, and what
 * the application was told is gathered in `events`. The later tests play the real game, and those
 * of the program compare its output and exit code.
 */
#include "Classes/OruNode/OruMenu.h"
#include "Classes/OruNode/OruMenuItemSprite.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Label.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "tests/support/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/TinyApplication.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Process.h"

#include <gtest/gtest-spi.h>

using playtest::builtProgram;
using playtest::Process;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Lines = std::vector<std::string>;

// A newline at the end adds no empty line, but an empty line in between is kept.
Lines linesOf(const std::string& text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The driver and its protocol, on a screen of two labels and three buttons.
class PlaytestTest : public testing::Test {
protected:
    // The driver stays the same from call to call, so a later call goes on with the game and save
    // that an earlier one left. `wentWell` tells of the latest call alone.
    Lines serve(const std::string& commands)
    {
        std::istringstream input(commands);
        std::ostringstream output;
        wentWell = playtest::serveCommands(driver, input, output);
        return linesOf(output.str());
    }

    // Declared before the driver, so that it is destroyed after it: the application writes here
    // for as long as the driver holds it.
    TinyApplication::Events events;
    playtest::Driver driver{{.application = [this] {
        return std::make_unique<TinyApplication>(events, [this](Node& layer) { build(layer); });
    }}};
    bool wentWell = false;

private:
    void build(Node& layer)
    {
        // The quotes and the line break have to be escaped in the JSON answer, while the character
        // outside ASCII goes through as it is.
        layer.addChild(make<Label>("\"塔\"\n", "", 20), {.at = Vec2{100, 200}})->setBox({80, 50});
        layer.addChild(make<Label>("hidden", "", 20))->setVisible(false);

        const auto menu = layer.addChild(make<OruNode::OruMenu>(), {.at = Vec2{}});
        // The design is 1334 high, so the button at 5000 is out of view and must not be listed. Of
        // the other two, the one at 900 is added later and counts as the topmost.
        for (const float y : {500.0f, 900.0f, 5000.0f}) {
            const auto item = OruNode::OruMenuItemSprite::create(
                make<Sprite>("Assets/ui/popup_btn_ok.png"), nullptr,
                [this, y](auto&&) { events.push_back("OK at " + std::to_string(std::lround(y))); });
            // Gives the button a second handle: it can be tapped as "OK" or by the file name of
            // its picture.
            item->setName("OK");
            menu->addChild(item, {.at = Vec2{300, y}, .anchor = kCentre});
        }
    }
};

TEST_F(PlaytestTest, ValuesKeepTheirTypesAndOutliveARelaunch)
{
    // Also covers a value with a space, a key without a value, a quoted text and a line that ends
    // in a carriage return.
    serve("set k_ab 12 34\nset k_jk\nset-plain a \"x y\"\nset-plain b -3\r\nset-plain c true\n"
          "launch\nlaunch\n");
    EXPECT_TRUE(wentWell);
    // The second launch closes the running game first, hence the "background" between the two.
    EXPECT_THAT(events, ElementsAre("launch", "background", "launch"));
    // The empty line at the end is a command as well, and is answered with "{}".
    EXPECT_THAT(serve("get k_ab\nget k_jk\nget none\nget-plain a\nget-plain b\nget-plain c\n\n"),
                ElementsAre(R"({"value":"12 34"})", R"({"value":""})", R"({"value":null})",
                            R"({"value":"x y"})", R"({"value":-3})", R"({"value":true})", "{}"));
    // `get` deciphers, whereas the store itself must not hold the readable text.
    EXPECT_THAT(store().getText("k_ab"), testing::Not(HasSubstr("12 34")));
}

TEST_F(PlaytestTest, ScreenListsWhatIsShownAndInView)
{
    const std::string answer = serve("launch\nscreen\n").back();
    // The hidden label and the button at 5000 are left out. The node count is read from the stage
    // after the answer was made, which works because nothing moves the game in between.
    EXPECT_EQ(
        answer,
        R"({"scene":"","backState":0,"nodes":)" + std::to_string(Stage::nodeCount()) +
            R"(,"labels":[{"text":"\"塔\"\n","x":100.0,"y":200.0,"width":80.0,"height":50.0}],)"
            R"("buttons":[)"
            R"({"name":"OK","image":"popup_btn_ok.png","enabled":true,"x":300.0,"y":500.0},)"
            R"({"name":"OK","image":"popup_btn_ok.png","enabled":true,"x":300.0,"y":900.0}]})");
}

TEST_F(PlaytestTest, InputGoesThroughTheDispatcher)
{
    serve("launch\ntap OK\ntap popup_btn_ok.png\ntap 300 500\nhold 10 20 2\ndrag 10 20 30 400\n"
          "back\n");
    EXPECT_TRUE(wentWell);
    // Both handles reach the upper button, and the point reaches the lower one. The layer notes
    // nothing for these taps, as the buttons take them; only the hold and the drag land on it.
    EXPECT_THAT(events, ElementsAre("launch", "OK at 900", "OK at 900", "OK at 500", "down 10 20",
                                    "up 10 20", "down 10 20", "up 30 400", "back"));
}

TEST_F(PlaytestTest, TheClockMovesWithWaitsAndAbsencesAndRunsOnWhileClosed)
{
    wallClock().set(1000);
    serve("launch\nwait 20\naway 300\nclose\naway 4000\nlaunch\n");
    // 1000 + 20 + 300 + 4000 = 5320: launching and closing add no time.
    EXPECT_EQ(wallClock().now(), 5320);
    // The absence of 300 sends the game to the background and back. The one of 4000 falls after
    // the close, so there is nobody to tell.
    EXPECT_THAT(events, ElementsAre("launch", "background", "foreground", "background", "launch"));
}

TEST_F(PlaytestTest, RequestsInFlightFinishBeforeTimeMovesOn)
{
    driver.launch();
    // Nothing is expected to listen on that port. The callback is called for a failed request too,
    // so a single frame must be enough to bring it.
    http().send({.url = "http://127.0.0.1:1/"}, [this](auto&) { events.emplace_back("answer"); });
    driver.frame();
    EXPECT_EQ(events.back(), "answer");
}

TEST_F(PlaytestTest, EachFailureIsOneErrorLineAndTheNextCommandStillRuns)
{
    EXPECT_THAT(serve("wait 1\nlaunch\n"),
                ElementsAre(R"({"error":"the game is not launched"})", "{}"));
    // Each command is served by a call of its own, so that `wentWell` speaks for it alone. Among
    // them are numbers that parse only in part, such as "1s", and one too large for a double,
    // "1e999".
    for (const char* command :
         {"dance", "tap", "tap NOBODY", "tap 1 two", "tap 1 2 3", "wait -1", "wait nan", "wait 1s",
          "away 1e999", "set-plain a 1.5", "set-plain a {", "get", "shot /no/such/folder.png"}) {
        EXPECT_THAT(serve(command), ElementsAre(StartsWith(R"({"error":")"))) << command;
        EXPECT_FALSE(wentWell) << command;
    }

    // The posted job runs within the first wait, which reports the loss. The second wait answers
    // "{}", so a loss is reported once, yet the run as a whole still counts as failed.
    post([] { resources().locate("gone.png"); });
    EXPECT_THAT(serve("wait 1\nwait 1\n"),
                ElementsAre(R"({"error":"missing resource: gone.png"})", "{}"));
    EXPECT_FALSE(wentWell);
}

// A test within a test, to show that the fixture does fail.
class ProbedGameTest : public GameTest {
public:
    // The factory refers to `events` and `build` instead of copying them, so both must outlive
    // this object.
    ProbedGameTest(TinyApplication::Events& events, const TinyApplication::Builder& build)
        : GameTest(
              {.application = [&] { return std::make_unique<TinyApplication>(events, build); }})
    {
        game.launch();
    }

private:
    // Test declares this pure virtual, so an object needs it, though nobody calls it: the checks
    // run in the constructor and destructor.
    void TestBody() override {}
};

TEST(GameFixture, FailsOnAnUntranslatedTextAndOnAMissingResource)
{
    TinyApplication::Events events;
    const auto untranslated = [](Node& layer) { layer.addChild(make<Label>("NONE_TEXT", "", 20)); };
    const auto missing = [](Node& layer) { layer.addChild(make<Sprite>("gone.png")); };
    // The temporary dies at the end of the statement, so the destructor's checks fall inside the
    // macro. The macro wants exactly one failure, which holds only because the fixture reports a
    // repeated text once.
    EXPECT_NONFATAL_FAILURE(ProbedGameTest(events, untranslated), "NONE_TEXT");
    EXPECT_NONFATAL_FAILURE(ProbedGameTest(events, missing), "gone.png");
}

using SceneNameTest = GameTest;

TEST_F(SceneNameTest, AFadeIsNamedAfterTheSceneOnScreen)
{
    prepare({{"d_high_stage", "500"}});
    game.setPlain("COSTUME_ROOM", true);
    startPastTutorial();

    Lines names;
    for (const char* door : {"COSTUME_JOIN", "CLOSE"}) {
        game.tap(door);
        // Without a fade the loop below would not run at all, and the names would be missing with
        // no hint why.
        ASSERT_TRUE(stage().isFading());
        for (; stage().isFading(); game.frame()) {
            // Only changes are noted. The list spans both fades, so "costume" at the end of the
            // first and at the start of the second is one entry.
            if (names.empty() || names.back() != game.screen().scene)
                names.push_back(game.screen().scene);
        }
    }
    EXPECT_THAT(names, ElementsAre("game", "costume", "game"));
}

TEST(PlaytestProgram, PlaysFromAnEmptyFolderIntoTheGameAndLeavesItsSave)
{
    // Both processes use this folder: the second reads what the first saved.
    const playtest::TemporaryFolder folder;
    const Lines command{builtProgram("playtest"), "--data-dir", folder.path(), "--size",
                        "540x1080"};

    Process first(command, "launch\nscreen\nstart\nscreen\nshot " + folder / "game.png");
    EXPECT_EQ(first.wait(), 0) << first.errors();
    EXPECT_THAT(linesOf(first.output()), ElementsAre("{}", StartsWith(R"({"scene":"title")"), "{}",
                                                     StartsWith(R"({"scene":"game")"), "{}"));
    // A PNG has 8 bytes of signature, 4 of length and 4 of chunk type before the width and height,
    // which are big-endian: 0x021c is 540 and 0x0438 is 1080. The explicit length is needed
    // because the text starts with a zero byte.
    const std::string sizeInHeader("\0\0\x02\x1c\0\0\x04\x38", 8);
    EXPECT_EQ(readFile(folder / "game.png").substr(16, 8), sizeInHeader);

    Process second(command, "get-plain comic\ndance\n");
    // One failed command is enough for exit code 1, though the other was answered.
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(linesOf(second.output()),
                ElementsAre(R"({"value":true})", R"({"error":"unknown command: dance"})"));
}

// A pipe gives its text once, and each start of the game takes the settings of the run.
TEST(PlaytestProgram, TakesItsSettingsFromAPipeForEveryStartOfTheRun)
{
    // Bash is needed for `<(...)`, which passes the settings as the path of a pipe. The argument
    // after the script becomes its "$0", here the program.
    Process run({"/bin/bash", "-c",
                 R"(printf 'set k_ab 12345\nlaunch\nclose\nlaunch\nrestart\nget k_ab\n' |)"
                 R"( "$0" --settings <(echo '{"cipherKey": "another0key0of0thirty0two0chars0"}'))",
                 builtProgram("playtest")});
    EXPECT_EQ(run.wait(), 0) << run.errors();
    // The value was enciphered before the first launch, so it reads back only if the key is still
    // the same after the restart.
    EXPECT_THAT(linesOf(run.output()),
                ElementsAre("{}", "{}", "{}", "{}", "{}", R"({"value":"12345"})"));
}

} // namespace
