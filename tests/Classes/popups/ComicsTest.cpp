/*
 * Tests the comics menu, the comics themselves and what happens when the battle behind a popup
 * brings up a comic, a pet or an offer of its own. ComicsTest opens the menu, lists the entries
 * that can be opened and pages through a comic. InterruptionTest starts just below a chosen floor
 * with startBelow(), lets the test open something, and then has awaitTheFloor() wait for the
 * battle to break in. That order matters, since the battle runs on from the moment the game
 * starts.
 */
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/GuideFollower.h"

namespace {

constexpr std::string_view kNextPage = "cutscene_next.png";
constexpr std::string_view kBuyPackage = "package_btn_buy.png";

class ComicsTest : public GameTest {
protected:
    void openComicsMenu()
    {
        game.tap("MENU");
        game.tap("STORY");
    }

    // The keys of the entries that can be opened, as the grid is read.
    std::string openEntries() const
    {
        std::string keys;
        for (const auto& entry : game.screen().buttons) {
            if (entry.image.starts_with("comic_") && entry.enabled)
                keys += (keys.empty() ? "" : " ") + entry.name;
        }
        return keys;
    }

    int readToTheEnd()
    {
        int pages = 0;
        // The count is of taps, the last of which closes the comic. The limit of 10 lies above the
        // longest comic's 6 pages and ends the loop should the button never go away.
        for (; hasButton(kNextPage) && pages < 10; ++pages)
            game.tap(kNextPage);
        return pages;
    }
};

TEST_F(ComicsTest, TheMenuOpensWhatWasSeenOrEarned)
{
    // A floor has to be passed, not just reached: 100 opens nothing extra, 101 opens CLEAR_100,
    // and 1000 does not yet open CLEAR_1000. Among the artifacts, 25 in first place opens
    // POWER_RING, and 50 in fourth place opens GOLD_EAGLE where 49 does not.
    const struct {
        std::string highestFloor;
        std::string artifacts;
        std::string_view open;
    } kCases[] = {
        {"100", "24,0,0,49", "comic"},
        {"101", "25,0,0,49", "comic CLEAR_100 POWER_RING"},
        {"301", "0,0,0,50", "comic CLEAR_100 CLEAR_300 GOLD_EAGLE CLEAR_300_NEW_2"},
        {"1000", "0", "comic CLEAR_100 CLEAR_300 CLEAR_600 CLEAR_900 CLEAR_300_NEW_2"},
        {"1101", "0",
         "comic CLEAR_100 CLEAR_300 CLEAR_600 CLEAR_900 CLEAR_1000 CLEAR_1100-2 CLEAR_300_NEW_2"},
    };
    for (const auto& c : kCases) {
        prepare({{"d_high_stage", c.highestFloor}, {"k_fg", c.artifacts}});
        startPastTutorial();
        openComicsMenu();
        EXPECT_EQ(openEntries(), c.open);
        // This entry is in none of the lists above, so tapping it must not start a comic.
        game.tap("COSTUME_ROOM");
        EXPECT_FALSE(hasButton(kNextPage));
        // Ends this game, so that the next case starts afresh from its own prepared values.
        game.close();
    }
}

TEST_F(ComicsTest, EveryComicIsReadToItsLastPageAndEndsInTheMenu)
{
    const std::pair<std::string_view, int> kPages[] = {
        {"comic", 3},      {"CLEAR_100", 4},    {"CLEAR_300", 3},       {"CLEAR_600", 2},
        {"CLEAR_1000", 6}, {"POWER_RING", 1},   {"GOLD_EAGLE", 1},      {"COSTUME_ROOM", 1},
        {"CLEAR_900", 2},  {"CLEAR_1100-2", 2}, {"CLEAR_300_NEW_2", 1},
    };
    // Setting an entry's own key opens it whatever the floor, COSTUME_ROOM included.
    for (const auto& comic : kPages)
        game.setPlain(comic.first, true);
    startPastTutorial();
    openComicsMenu();
    for (const auto& [key, pages] : kPages) {
        game.tap(key);
        // The back key must neither close the comic nor turn a page; the full page count is still
        // expected after it.
        game.back();
        EXPECT_EQ(backState(), HelloWorld::BACK_STORY_COMIC);
        EXPECT_EQ(readToTheEnd(), pages) << key;
        EXPECT_EQ(backState(), HelloWorld::BACK_STORY);
    }
}

// The battle goes on behind every popup, and tells its stories and makes its offers when it will.
class InterruptionTest : public ComicsTest {
protected:
    // One blow away from that floor.
    void startBelow(int floor)
    {
        // Kept as text because awaitTheFloor() compares it with a stored string.
        floor_ = std::to_string(floor);
        prepare({{"k_de", std::to_string(floor - 1)}, {"k_ef", "5"}, {"k_cd", "5000"}});
        game.setPlain("k_wx3", std::string("1"));
        game.start();
    }
    void awaitTheFloor()
    {
        game.waitUntil([this] { return saved("k_de") == floor_; });
        // Reaching the floor is stored first; the three seconds leave time for what the floor
        // brings to appear.
        game.wait(3);
    }

private:
    std::string floor_;
};

TEST_F(InterruptionTest, AComicCoversTheGuideWhichThenGoesOn)
{
    game.setPlain("tuto1", 5);
    startBelow(101);
    // Noted before the comic covers the button. A tap on that spot later must not reach through:
    // the comic still has its four pages and the guide is still at step 5.
    const engine::Vec2 liftedButton = button("btn_gift_bg.png").centre;
    awaitTheFloor();
    EXPECT_TRUE(StoreKey::comicSeen(COMIC_CLEAR_100).get()) << "from its first page on";
    game.tap(liftedButton);
    EXPECT_EQ(readToTheEnd(), 4);
    EXPECT_EQ(playtest::shownGuideStep(), 5);
    playtest::followGuide(game);
}

TEST_F(InterruptionTest, AComicTakesThePlaceOfOneFromTheMenu)
{
    skipTutorial();
    startBelow(101);
    openComicsMenu();
    game.tap("comic");
    awaitTheFloor();
    // Four pages belong to CLEAR_100; the comic opened from the menu has three.
    EXPECT_EQ(readToTheEnd(), 4);
    game.back();
    game.back();
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

TEST_F(InterruptionTest, APetThatJoinsWhileItsPriceIsAskedCostsNothing)
{
    skipTutorial();
    startBelow(101);
    game.tap("PET");
    game.tap({630, 825});
    awaitTheFloor();
    readToTheEnd();
    // Read after the pet has joined, so the comparison covers the tap on yes alone.
    const std::string gems = saved("k_cd");
    game.tap(kYes);
    EXPECT_EQ(saved("k_cd"), gems);
    EXPECT_THAT(saved("k_rs"), testing::StartsWith("1,0"));
}

TEST_F(InterruptionTest, AnOfferWaitsForTheGuideToEnd)
{
    game.setPlain("tuto1", 5);
    startBelow(20);
    awaitTheFloor();
    EXPECT_FALSE(hasButton(kBuyPackage));
    playtest::followGuide(game);
    game.waitUntil([this] { return hasButton(kBuyPackage); }, 2);
    game.tap("btn_x.png");
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

TEST_F(InterruptionTest, AnOfferWaitsForTheLastPopupToClose)
{
    skipTutorial();
    startBelow(20);
    openComicsMenu();
    awaitTheFloor();
    game.back();
    // As long as the offer is given to appear below, so one that came too early would be noticed
    // here.
    game.wait(2);
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
    game.back();
    game.waitUntil([this] { return hasButton(kBuyPackage); }, 2);
}

} // namespace
