// Counters, tabs, badges, boosts, the loading overlay, the Back key and the hero's bubble.
#include "Classes/cells/CellCash.h"
#include "Classes/cells/CellEquip.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/scene/Player.h"
#include "tests/Classes/scene/SceneTest.h"
#include "tests/support/WatchedActivity.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// kListTop comes to 752, the upper edge of the first row in the quest and weapon lists.
class HudTest : public SceneTest {
protected:
    // Under the battle and the row that is fixed above the quests and the weapons.
    static constexpr float kListTop = 1334 - 432 - 150;

    // The highlight and the badge are children of their tab's button, so the name of the picture's
    // parent tells which tab it marks.
    static std::vector<std::string> tabsWith(std::string_view picture)
    {
        std::vector<std::string> names;
        for (const auto* sprite : sprites(picture))
            names.push_back(sprite->parent()->name());
        return names;
    }
};

// 1000 and 1234567 make 1235567, shown as 1.2B. Keys show in full on the counter but shortened in
// the floating text, 45678 as + 45.6A. Goods of kind 4 float nothing.
TEST_F(HudTest, CreditsAreSavedCountedAndFloated)
{
    prepare({{"k_ab", "1000"}});
    startAt(60, 2);
    world().addMoneyGoldGem(GOODS_GOLD, "1234567");
    world().addMoneyGoldGem(GOODS_KEY, "45678");
    world().addMoneyGoldGem(GOODS_GEM, "9");
    world().addMoneyGoldGem(static_cast<E_GOODS>(4), "5");
    EXPECT_THAT(texts(), IsSupersetOf({"1.2B", "+ 1.2B", "45678", "+ 45.6A", "9", "+ 9"}));
    EXPECT_FALSE(shows("+ 5"));
    EXPECT_EQ(saved("k_ab"), "1235567");
    game.wait(0.6);
    EXPECT_FALSE(shows("+ 1.2B"));
}

// setKey adds to the count, so the negative amount brings 9223372036854775807, the largest 64-bit
// number, down to 807. Height 46 then shows that the label has returned from its shrunken size.
TEST_F(HudTest, LongCountsShrinkToTheirPlaceAndGrowBack)
{
    prepare({{"k_bc", "9223372036854775807"}, {"k_cd", "1000000000000"}});
    startAt(60, 2);
    const auto rightEdge = [this](std::string_view text) {
        return label(text).centre.x + label(text).size.width / 2;
    };
    EXPECT_LT(rightEdge("9223372036854775807"), 525);
    EXPECT_LT(rightEdge("1000000000000"), 750);

    userInfo().setKey(-9223372036854775000);
    EXPECT_EQ(label("807").size.height, 46);
}

// Cells count from 0, so weapon 7 is cell 6, and five quest levels put the player at cell 4. That
// row must stand at the very top of its list.
TEST_F(HudTest, ATapSelectsOneTabAndTheListsOpenAtThePlayersRow)
{
    prepare({{"k_gh", "7"}, {"k_ij", "1,1,1,1,1"}});
    startAt(60, 2);
    EXPECT_THAT(tabsWith("menu_btn_bg_on"), ElementsAre("EQUIP"));
    EXPECT_EQ(world().equipCells[6]->worldBounds().top(), kListTop);
    game.tap("QUEST");
    EXPECT_EQ(world().questCells[4]->worldBounds().top(), kListTop);
    EXPECT_FALSE(world().equipCells[6]->isShown());

    // gameState follows the order of this list, from 0 for QUEST to 5 for PET.
    int state = 0;
    for (const char* tab : {"QUEST", "EQUIP", "ARTIFACT", "SHOP", "CASH", "PET"}) {
        game.tap(tab);
        EXPECT_THAT(tabsWith("menu_btn_bg_on"), ElementsAre(tab));
        EXPECT_EQ(world().gameState, state++);
    }
}

// Rows 7 and 8 are the packages. Floor 19 has neither and floor 20 has 7. If both are due when the
// list first opens, 7 stands above 8, but when 8 joins a list that already has 7, it goes on top.
// Buying package2 takes row 8 away.
TEST_F(HudTest, PackagesJoinTheGemStoreAtTheTopFromTheirFloorUntilBought)
{
    startAt(60, 2);
    const auto firstRows = [this] {
        game.tap("CASH");
        return std::pair<int, int>(world().cashCells[0]->cellType, world().cashCells[1]->cellType);
    };
    EXPECT_EQ(firstRows(), std::pair(7, 8));
    game.set("d_high_stage", "19");
    EXPECT_EQ(firstRows(), std::pair(1, 2));
    game.set("d_high_stage", "20");
    EXPECT_EQ(firstRows(), std::pair(7, 1));
    game.set("d_high_stage", "250");
    EXPECT_EQ(firstRows(), std::pair(8, 7));
    game.setPlain("package2", 5);
    EXPECT_EQ(firstRows(), std::pair(7, 1));
    // The gem store lacks the fixed row of 150 above its list, so it begins that much higher.
    EXPECT_EQ(world().cashCells[0]->worldBounds().top(), kListTop + 150);
}

// Gold lights QUEST and EQUIP, keys light ARTIFACT. Taking the 600 gold away again must put out
// the first two and leave the third, so badges have to follow losses as well as gains.
TEST_F(HudTest, BadgesMarkTheTabsWithSomethingNewToBuy)
{
    prepare({{"k_ab", "0"}, {"k_cd", "99999"}, {"k_hi", "5"}});
    startAt(60, 2);
    const auto badges = [this] {
        game.wait(1.5);
        return tabsWith("icon_new");
    };
    EXPECT_THAT(badges(), ElementsAre()); // the artifacts sold for gems do not count
    userInfo().setGold("600", true);
    userInfo().setKey(1000);
    EXPECT_THAT(badges(), ElementsAre("QUEST", "EQUIP", "ARTIFACT"));
    userInfo().setGold("-600", true);
    EXPECT_THAT(badges(), ElementsAre("ARTIFACT"));
}

// Minutes are rounded up: after one second 1799, 61 and 1 seconds read 30, 2 and 1. A second later
// 60 reads 1, and the boost that has run out reads 0. That 0 stays for one more second before the
// label goes and the icon dims.
TEST_F(HudTest, BoostsCountDownInStartedMinutesAndThenDim)
{
    prepare({{"k_lm", "1800"}, {"k_mn", "62"}, {"k_pq", "2"}});
    startAt(60, 2);
    game.wait(1.1);
    EXPECT_THAT(texts(), IsSupersetOf({"30分", "2分", "1分"}));
    game.wait(1);
    EXPECT_THAT(texts(), IsSupersetOf({"30分", "1分", "0分"}));
    game.wait(1);
    EXPECT_FALSE(shows("0分"));
    EXPECT_EQ(sprites("icon_speed").at(0)->opacity(), 100);
    EXPECT_EQ(sprites("icon_rage").at(0)->opacity(), 255);
    EXPECT_EQ(saved("k_lm"), "1797");
    EXPECT_EQ(saved("k_pq"), "0");
}

// The loop and the last wait take 3.5 s, which holds three whole seconds: 100 becomes 97. A timer
// added by each call would take off more, and one set back by each call would have run for 2.5 s
// and leave 98.
TEST_F(HudTest, ANewBoostPlaysItsEffectAndRestartsTheTimerOnce)
{
    startAt(60, 2);
    game.wait(2);
    const std::pair<E_SHOP, const char*> effects[] = {{SHOP_MOVE_BOOST, "ef_speed_"},
                                                      {SHOP_COIN_BOOST, "ef_coin_"},
                                                      {SHOP_ATTACK_BOOST, "ef_anger_"}};
    userInfo().setTimeMoveBonus(100, true);
    for (const auto& [boost, effect] : effects) {
        world().startShopTimer(boost);
        game.wait(0.2);
        EXPECT_TRUE(showsPicture(effect)) << effect;
        game.wait(0.3);
        EXPECT_FALSE(showsPicture(effect)) << effect;
    }
    game.wait(2);
    EXPECT_EQ(saved("k_pq"), "97");
}

// The coin boost triples the quest's 120 to 360 and ends after 2 s, while k_lm runs on for 600.
// The row must therefore be redrawn when one boost ends, not when the last one does.
TEST_F(HudTest, QuestsShowTheirPlainPayWhenTheCoinBoostEndsBeforeTheOthers)
{
    prepare({{"k_ij", "0,1"}, {"k_mn", "2"}, {"k_lm", "600"}});
    startAt(60, 2);
    game.tap("QUEST");
    EXPECT_TRUE(shows("360"));
    game.wait(2.1);
    EXPECT_FALSE(shows("360"));
    EXPECT_TRUE(shows("120"));
}

TEST_F(HudTest, TheLoadingOverlaySwallowsTouchesUntilItsLastAnswer)
{
    startAt(60, 2);
    // There is nothing to hide yet. If this call were counted, it would cancel the second request
    // below and the overlay would go too early.
    HelloWorld::HideLoading();
    HelloWorld::ShowLoading();
    HelloWorld::HideLoading();
    HelloWorld::ShowLoading(); // a second request, before the first one's overlay is gone
    game.wait(0.5);
    game.tap("MENU");
    EXPECT_EQ(backState(), 0);

    HelloWorld::HideLoading();
    game.wait(0.15);
    game.tap("MENU");
    EXPECT_EQ(backState(), 2);
}

// Back state 0 means that no popup is up, and Back then opens the quit popup, state 1. That is why
// GEM, which leaves the state at 0, ends at 1. States 20 and 21 stay as they are, so each case
// starts the game afresh.
TEST_F(HudTest, BackClosesOnlyThePopupsThatAllowIt)
{
    const std::tuple<const char*, int, int> cases[] = {{"MENU", 2, 0},
                                                       {"PRESTIGE", 3, 0},
                                                       {"GEM", 0, 1},
                                                       {"STAT_MAIN", 20, 20},
                                                       {"DAILY_MISSION", 21, 21}};
    for (const auto& [name, opened, afterBack] : cases) {
        startAt(60, 2);
        game.tap(name);
        EXPECT_EQ(backState(), opened) << name;
        game.back();
        EXPECT_EQ(backState(), afterBack) << name;
    }
}

// The & and the space of the model must be escaped, or the & would begin a new parameter in the
// address.
TEST_F(HudTest, TheFaqLinkEndsInAnEmptyIdWithoutAPlayer)
{
    WatchedActivity activity;
    activity.answers = {{"GetDeviceModel", std::string("A&B 7")},
                        {"GetOSVersion", std::string("12")},
                        {"GetGameVersion", std::string("9.3")},
                        {"GetGameCenterId", std::string()}};
    startAt(60, 2);
    game.tap("MENU");
    game.tap("MAIL");
    EXPECT_EQ(game.engine().lastOpenedUrl(),
              "https://example.org/faq?model=A%26B%207&version=12&gameversion=9.3&uid=");
}

// The line break within the talk is dropped for sharing, so the hashtag begins a line of its own
// right after the joined text. A line given by setTalk is still up after 5.5 s, while setTalkAuto
// replaces it within 5.1 s.
TEST_F(HudTest, ATapOnTheBubbleSharesItsLine)
{
    WatchedActivity activity;
    startAt(60, 2);
    world().hero->setTalk("one\ntwo");
    game.wait(5.5);
    game.tap("textbox.png");
    EXPECT_THAT(activity.takeCalls(), Contains(testing::HasSubstr("onetwo\n#勇者ロクザネ\n")));

    world().hero->setTalkAuto();
    game.wait(5.1);
    EXPECT_FALSE(shows("one\ntwo"));
}

TEST_F(HudTest, TheHeroWearsHisCostumesAndTakesUpANewWeaponWithHisNextSwing)
{
    // The first five fields of k_rst are head, body, cape, hand and foot, and the pictures carry
    // them with two digits: 9 becomes head_09.
    prepare({{"k_rst", "9,10,1,12,3,1"}, {"k_gh", "9"}});
    startAt(600, 2);
    for (const char* part :
         {"head_09_walk", "body_10_walk", "cape_01_walk", "hand_12_walk", "foot_03_walk"})
        EXPECT_TRUE(showsPicture(part)) << part;

    waitForFight();
    userInfo().setEquip(static_cast<E_EQUIP>(10), true);
    // The swing under way keeps weapon 9 although 10 is already equipped. After 0.6 s in all the
    // next swing has begun, with the new picture.
    game.wait(0.3);
    EXPECT_TRUE(showsPicture("weapon_09_attack"));
    game.wait(0.3);
    EXPECT_TRUE(showsPicture("weapon_10_attack"));
}

} // namespace
