/*
 * Plays the costume shop by tapping its buttons and checks what is shown, what is saved and how
 * the hero is dressed. Most tests lay down a save with prepare, walk in with startInRoom and tap
 * rows. Then captions reads the row buttons back, saved gives the stored values, and layersOf
 * lists the pictures that make up a hero. The room is a scene of its own that takes the place of
 * the battle, so several tests also cross between the two and check that nothing is lost, paid
 * twice or run on meanwhile.
 */
#include "Classes/costume/CostumeScene.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/Wardrobe.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kRowButton = "btn_gift_bg.png";
// The captions mean "being worn" and "wear it"; the question asks whether the player really wants
// to buy.
constexpr const char* kWorn = "装備中";
constexpr const char* kWear = "装備する";
constexpr const char* kQuestion = "本当に購入しますか？";

class CostumeRoomTest : public GameTest {
protected:
    // Marks the opening comic as seen, because it would catch the first taps in the room. The test
    // of the comic itself takes this back.
    CostumeRoomTest() { game.setPlain("COSTUME_ROOM", true); }

    // Has to start from the battle scene. The wait lets the change of scene finish before the next
    // tap.
    void enter()
    {
        game.tap("COSTUME_JOIN");
        game.wait(1.6);
    }
    void startInRoom()
    {
        startPastTutorial();
        enter();
    }
    void leave()
    {
        game.tap("CLOSE");
        game.wait(1.1);
    }

    // Rows are counted from 1 at the top of the view, as the costumes are numbered.
    playtest::ShownButton rowButton(int row) const { return buttons(kRowButton).at(row - 1); }
    // The price has to be covered: with too few gems no question opens, and there is no yes to
    // tap.
    void buy(int row)
    {
        game.tap(rowButton(row).centre);
        game.tap(kYes);
    }

    // What the buttons of the first rows say; in brackets where they take no touch.
    std::vector<std::string> captions(int rows) const
    {
        std::vector<std::string> found;
        for (int row = 1; row <= rows; ++row) {
            const auto shown = rowButton(row);
            for (const auto& text : game.screen().labels) {
                // Labels are matched to a button by place, within 50 sideways and 20 up or down of
                // its centre. A row that costs 400 and cannot be paid for comes out as "(400)".
                const engine::Vec2 off = text.centre - shown.centre;
                if (std::abs(off.x) < 50 && std::abs(off.y) < 20)
                    found.push_back(shown.enabled ? text.text : "(" + text.text + ")");
            }
        }
        return found;
    }

    // The hero's own picture comes first, then those of its child sprites. Children without a
    // texture are passed over, but the hero itself must have one.
    static std::vector<std::string> layersOf(const Model::Hero& hero)
    {
        std::vector<std::string> pictures = {hero.texture()->path()};
        for (const auto& child : hero.children()) {
            const auto* layer = dynamic_cast<engine::Sprite*>(child.get());
            if (layer && layer->texture())
                pictures.push_back(layer->texture()->path());
        }
        return pictures;
    }
    // Works while the room is open; after leaving, getInstance gives null.
    static std::vector<std::string> preview()
    {
        return layersOf(*CostumeScene::getInstance()->hero);
    }

    const std::string worn = "(" + std::string(kWorn) + ")";
};

TEST_F(CostumeRoomTest, TheFirstVisitOpensOnAComicThatIsShownOnceEvenIfUnread)
{
    // Undoes what the constructor set, so that the comic appears.
    game.setPlain("COSTUME_ROOM", false);
    startInRoom();
    game.back();
    game.tap("BODY");
    game.tap("COSTUME_ROOM");
    EXPECT_FALSE(hasButton("COSTUME_ROOM"));
    EXPECT_TRUE(shows("ボサボサ頭")) << "the comic let a touch through to the tabs";

    // Brings the comic back and then restarts with it still open. It must not return, so showing
    // it is what counts, not closing it.
    game.setPlain("COSTUME_ROOM", false);
    leave();
    enter();
    ASSERT_TRUE(hasButton("COSTUME_ROOM"));
    game.restart();
    enter();
    EXPECT_FALSE(hasButton("COSTUME_ROOM"));
}

TEST_F(CostumeRoomTest, EachTabListsItsPartAndKeepsItsPlace)
{
    startInRoom();
    // Moves the first row out of view. The place of another title then records how far the list
    // was scrolled, to be compared after a round through the other tabs.
    game.drag({300, 200}, {300, 600});
    const float scrolledTo = label("聖騎士の兜").centre.y;
    EXPECT_FALSE(shows("ボサボサ頭"));

    const std::pair<const char*, const char*> kFirstRows[] = {
        {"BODY", "しましま囚人服"},   {"CAPE", "ボロ布マント"},  {"HAND", "手かせ"},
        {"FOOT", "鉄球つきの足かせ"}, {"JEWEL", "ただの石ころ"},
    };
    for (const auto& [tab, title] : kFirstRows) {
        game.tap(tab);
        EXPECT_TRUE(shows(title)) << tab;
        EXPECT_THAT(captions(1), ElementsAre(worn)) << tab;
    }
    game.tap("HEAD");
    EXPECT_EQ(label("聖騎士の兜").centre.y, scrolledTo);
}

TEST_F(CostumeRoomTest, OneGemShortBuysNothing)
{
    prepare({{"k_cd", "399"}});
    startInRoom();
    EXPECT_THAT(captions(2), ElementsAre(worn, "(400)"));
    game.tap(rowButton(2).centre);
    EXPECT_FALSE(shows(kQuestion));
}

TEST_F(CostumeRoomTest, ExactlyThePriceBuysAndWearsForGood)
{
    prepare({{"k_cd", "400"}, {"k_gh", "7"}});
    startInRoom();
    buy(2);
    EXPECT_THAT(captions(3), ElementsAre(kWear, worn, "(800)"));
    EXPECT_TRUE(shows("0"));
    EXPECT_THAT(preview(), Contains(HasSubstr("head_02_walk")));
    // The save carries weapon 7, yet the preview holds the first one.
    EXPECT_THAT(preview(), Contains(HasSubstr("weapon_01_walk")));
    EXPECT_EQ(saved("k_cd"), "0");
    // One number for each part, the head first: costume 2 there and the starting costume on the
    // other five.
    EXPECT_EQ(saved("k_rst"), "2,1,1,1,1,1");
    // Seven are owned now: the first costume of the six parts and the one just bought.
    EXPECT_THAT(saved("k_opq"), testing::StartsWith("1,1,1,1,1,1,1,0,0,0,0,0,0,"));

    game.restart(); // from inside the room
    EXPECT_THAT(layersOf(*HelloWorld::getInstance()->hero), Contains(HasSubstr("head_02_walk")));
    enter();
    EXPECT_THAT(captions(3), ElementsAre(kWear, worn, "(800)"));
}

TEST_F(CostumeRoomTest, TheQuestionWaitsForItsAnswerAndOnlyACoveredYesPays)
{
    prepare({{"k_cd", "800"}});
    startInRoom();
    game.tap(rowButton(3).centre);
    game.back();
    game.tap("CLOSE");
    // As long as leaving would take, so a change of scene started by CLOSE would show by now.
    game.wait(1.1);
    ASSERT_TRUE(shows(kQuestion));
    game.tap(kNo);
    EXPECT_EQ(saved("k_cd"), "800");

    game.tap(rowButton(3).centre);
    // Adds -1 to the 800 gems while the question is open, so the yes comes when the price is no
    // longer covered. It closes the question and takes nothing; the 799 left still cover the 400
    // of row 2.
    userInfo().setGem(-1);
    game.tap(kYes);
    EXPECT_FALSE(shows(kQuestion));
    EXPECT_EQ(saved("k_cd"), "799");
    EXPECT_THAT(captions(3), ElementsAre(worn, "400", "(800)"));
}

TEST_F(CostumeRoomTest, WearingIsFreeAndChangesOnePart)
{
    // With 50 gems none of the prices shown is within reach, so a change of clothes that cost
    // anything would be noticed.
    prepare({{"k_cd", "50"},
             {"k_opq", ownedCostumes({Costume::FasterWalkBody, Costume::MoreMonsterGold})},
             {"k_rst", "1,1,4,1,1,1"}});
    startInRoom();
    game.tap("BODY");
    EXPECT_THAT(captions(3), ElementsAre(worn, "(300)", kWear));
    game.tap(rowButton(3).centre);
    EXPECT_THAT(captions(3), ElementsAre(kWear, "(300)", worn));
    EXPECT_THAT(preview(), Contains(HasSubstr("body_03_walk")));
    EXPECT_THAT(preview(), Contains(HasSubstr("cape_04_walk")));
    EXPECT_EQ(saved("k_cd"), "50");
    EXPECT_EQ(saved("k_rst"), "1,3,4,1,1,1");

    leave();
    EXPECT_THAT(layersOf(*HelloWorld::getInstance()->hero), Contains(HasSubstr("body_03_walk")));
}

TEST_F(CostumeRoomTest, EveryOwnedJewelIsWorn)
{
    prepare({{"k_cd", "4000"}});
    startInRoom();
    game.tap("JEWEL");
    buy(2);
    buy(5);
    // Unlike the other parts, jewels do not replace one another. The two purchases cost 3,000
    // together, and the 1,000 left cover neither 1500 nor 2000.
    EXPECT_THAT(captions(5), ElementsAre(worn, worn, "(1500)", "(2000)", worn));
    EXPECT_EQ(saved("k_cd"), "1000");

    game.restart();
    enter();
    game.tap("JEWEL");
    EXPECT_THAT(captions(5), ElementsAre(worn, worn, "(1500)", "(2000)", worn));
}

TEST_F(CostumeRoomTest, TheFightTheRunsAndTheBoostsWaitAndThenGoOn)
{
    // The fifth quest runs 30 s for 907,200 gold, and the coin boost triples that.
    prepare({{"k_de", "30"},
             {"k_ab", "0"},
             {"k_ij", "0,0,0,0,1"},
             {"k_kl", "2,5,10,20"},
             {"k_mn", "100"}});
    startPastTutorial();
    game.wait(5.2);
    const std::string hp = HelloWorld::getInstance()->monster->hp;
    // The monster has to be wounded but alive, or its health could not tell a fight that stood
    // still from one that began anew.
    ASSERT_NE(hp, HelloWorld::getInstance()->monster->maxHp);

    enter();
    EXPECT_EQ(scene(), "costume");
    game.wait(20);
    // Neither the 20 seconds in the room nor the 600 away may count: the boost stays at the 95 it
    // had after five seconds of play.
    game.away(600);
    leave();
    ASSERT_EQ(scene(), "game");
    EXPECT_EQ(HelloWorld::getInstance()->monster->hp, hp);
    EXPECT_EQ(saved("k_mn"), "95");

    game.wait(13);
    EXPECT_EQ(saved("k_ab"), "0");
    game.wait(2);
    // 907,200 times 3, so the boost still applies to a run that was interrupted. Fifteen seconds
    // after the return it stands at 95 - 15 = 80.
    EXPECT_EQ(saved("k_ab"), "2721600");
    EXPECT_TRUE(shows("2.7B"));
    EXPECT_EQ(saved("k_mn"), "80");
    EXPECT_NE(HelloWorld::getInstance()->monster->hp, hp);
}

// A blow that landed after the scene had handed over would pay into nothing.
TEST_F(CostumeRoomTest, EnteringAroundAKillPaysThatKillOnce)
{
    // Enters zero to four frames before the first second is up, so the change of scene falls on
    // different frames around the blow.
    for (int framesEarly = 0; framesEarly < 5; ++framesEarly) {
        prepare({{"k_ab", "0"}, {"k_ef", "2"}, {"k_gh", "10"}});
        startPastTutorial();
        game.wait(1 - framesEarly / 60.0); // the walk up to the monster takes a second
        enter();
        leave();
        // From 2 to 4 is two kills at 30 gold each, which makes 60. A lost payment would leave 30,
        // a double one 90.
        game.waitUntil([this] { return saved("k_ef") == "4"; });
        EXPECT_EQ(saved("k_ab"), "60") << framesEarly;
        game.close();
    }
}

TEST_F(CostumeRoomTest, APurchaseWorksAsSoonAsTheGameIsBack)
{
    prepare({{"k_cd", "1200"}});
    startInRoom();
    game.tap("FOOT");
    buy(4);
    // The place is kept because the second tap has to land there while the scene is already
    // changing.
    const engine::Vec2 exit = button("CLOSE").centre;
    game.tap(exit);
    const HelloWorld* next = HelloWorld::getInstance();
    game.tap(exit);
    game.wait(1.1);
    EXPECT_EQ(HelloWorld::getInstance(), next) << "the second tap built another scene";
    EXPECT_EQ(CostumeScene::getInstance(), nullptr);

    game.tap("QUEST");
    EXPECT_TRUE(shows("00:00:04")) << "the third quest's five seconds, less a fifth";
}

} // namespace
