// Both revivals: what they pay, what they reset and what they keep.
#include "Classes/scene/Player.h"
#include "tests/Classes/scene/SceneTest.h"

using engine::Store;
using testing::StartsWith;

namespace {

// The tests open the revival popup from a running fight, tap one of its two choices and then
// compare the save with what that choice should pay, reset or keep. openRevival closes any running
// game and begins with 10 keys, so it can be called twice in a test and each expected sum includes
// those 10. revive waits long enough for the effect to play out, because the choice is booked only
// at its end. What a test prepares before openRevival survives it, except the floor, the step, the
// keys, the gems and the monster's state.
constexpr std::string_view kNormal = "popup_prestige_normal.png";
constexpr std::string_view kSpecial = "popup_prestige_special.png";

class RevivalTest : public SceneTest {
protected:
    // Floor 200 is worth 724 keys.
    void openRevival(const std::string& gems, int floor = 200)
    {
        placeAt(floor, 3);
        prepare({{"k_bc", "10"}, {"k_cd", gems}});
        game.start();
        waitForFight();
        game.tap("PRESTIGE");
    }
    void revive(std::string_view choice)
    {
        game.tap(choice);
        game.wait(0.6);
    }
};

TEST_F(RevivalTest, BeginsAtFloorOneHundred)
{
    openRevival("500", 99);
    EXPECT_FALSE(hasButton(kNormal) || hasButton(kSpecial));
    // One floor too low, the popup has only its OK button, and closing it leads back to plain
    // play.
    game.tap(kOk);
    EXPECT_EQ(backState(), 0);

    openRevival("500", 100);
    EXPECT_TRUE(shows("100\n100"));
    revive(kNormal);
    EXPECT_TRUE(hasUnlocked("ReviveAtFloor100"));
}

TEST_F(RevivalTest, TheNormalOnePaysTheKeysAndStartsTheRunOver)
{
    prepare({{"k_ab", "98765"}, {"k_gh", "4"}, {"k_hi", "3"}, {"k_ij", "9,9,9"}, {"k_jk", "2"}});
    prepare({{"k_fg", "7"}, {"k_rs", "2,0,3"}, {"k_bq", "1"}, {"d_high_stage", "200"}});
    // The two costumes for special revivals are worn to show that a normal one ignores them: the
    // keys rise by 724 exactly, and the first number of k_fg stays 7.
    ownOnly({Costume::MoveBoostOnRevival, Costume::SpecialRevivalRaisesAttack,
             Costume::MoreSpecialRevivalKeys});
    openRevival("600");
    EXPECT_TRUE(shows("200\n724"));
    revive(kNormal);

    const std::map<std::string, std::string> expected = {
        {"k_bc", "734"},       {"k_cd", "600"},         {"k_de", "1"},  {"k_ef", "1"},
        {"k_gh", "1"},         {"k_hi", "1"},           {"k_jk", "0"},  {"k_bq", "0"},
        {"k_rs", "2,0,3,0,0"}, {"k_ab", "10"},          {"k_pq", "60"}, {"k_qdq", "1,0"},
        {"d_revival", "2"},    {"d_high_stage", "200"},
    };
    // The gems stay at 600, as this choice is free, and the three levels of k_rs come back filled
    // up to five.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(saved(key), value) << key;
    EXPECT_THAT(saved("k_ij"), StartsWith("0,0,0,"));
    EXPECT_THAT(saved("k_fg"), StartsWith("7,0,"));
    EXPECT_EQ(game.getPlain("standin_steps_Revive50Times"), Store::Value(1));
    // This revival was made on floor 200, and the feat asks for one on floor 100.
    EXPECT_FALSE(hasUnlocked("ReviveAtFloor100"));

    EXPECT_TRUE(shows("ロクザネの 2度目の塔\n1階"));
    EXPECT_EQ(backState(), 0);
    EXPECT_EQ(world().monster->hp, "570");
    // The levels were 2,0,3, and a pet of level 0 does not appear.
    EXPECT_EQ(world().pets.size(), 2U);
}

TEST_F(RevivalTest, TheSpecialOneDoublesTheKeysForFiveHundredGems)
{
    // One gem short, so nothing is booked and the floor stays 200.
    openRevival("499");
    revive(kSpecial);
    EXPECT_EQ(saved("k_de"), "200");
    EXPECT_EQ(backState(), 3);

    openRevival("500");
    revive(kSpecial);
    // 10 + 724 x 2.
    EXPECT_EQ(saved("k_bc"), "1458");
    EXPECT_EQ(saved("k_cd"), "0");
    EXPECT_EQ(saved("k_bq"), "1");
}

TEST_F(RevivalTest, CostumesAddKeysAndArtifactLevelsEvenPastTheLastOnSale)
{
    prepare({{"k_fg", "3,0,0,0,0,0,0,100005"}});
    ownOnly({Costume::MoreSpecialRevivalKeys, Costume::SpecialRevivalRaisesAttack,
             Costume::SpecialRevivalRaisesQuestGold, Costume::SpecialRevivalRaisesMonsterGold,
             Costume::SpecialRevivalRaisesCriticalDamage});
    openRevival("500");
    revive(kSpecial);
    // The product is 1882.4, and the fraction is dropped.
    EXPECT_EQ(saved("k_bc"), "1892"); // 10 + 724 x 2 x 1.3
    // The costumes add 20 to the first level and 15 to three others. The eighth goes from 100005
    // to 100020, so no upper limit cuts it off.
    EXPECT_EQ(saved("k_fg"), "23,0,15,15,0,0,0,100020,0,0,0");
}

TEST_F(RevivalTest, TheLastChoiceHoldsAndIsBookedOnce)
{
    openRevival("500");
    game.tap(kSpecial);
    // Still within the effect of the first choice, so the second can replace it.
    game.wait(0.3);
    revive(kNormal);
    // Leaves time for a booking by the first choice, which would show as more keys, fewer gems or
    // a third life.
    game.wait(1);
    EXPECT_EQ(saved("k_bc"), "734");
    EXPECT_EQ(saved("k_cd"), "500");
    EXPECT_EQ(saved("d_revival"), "2");
}

TEST_F(RevivalTest, TheEffectCannotBeLeftWithTheBonusUnpaid)
{
    openRevival("500");
    game.tap(kSpecial);
    // Ends the game in the middle of the effect: neither the gems nor the bonus may have been
    // booked alone.
    game.restart();
    EXPECT_EQ(userInfo().getReviveSpecial(), 0);
    EXPECT_EQ(saved("k_cd"), "500");

    game.tap("PRESTIGE");
    game.tap(kSpecial);
    // Neither the back key nor another menu may lead away from the effect, which then books the
    // new life and its price together.
    game.back();
    game.tap("COSTUME_JOIN");
    game.wait(1.5);
    EXPECT_EQ(scene(), "game");
    EXPECT_EQ(saved("k_de"), "1");
    EXPECT_EQ(saved("k_cd"), "0");
}

TEST_F(RevivalTest, TheOldSceneIsReleased)
{
    prepare({{"k_rs", "1,0,1,1,1"}});
    openRevival("0");
    // Weak pointers, since a shared one held here would itself keep the old scene alive.
    const std::weak_ptr<engine::Node> old[] = {world().weak_from_this(), world().hero,
                                               world().monster};
    revive(kNormal);
    for (const auto& node : old)
        EXPECT_TRUE(node.expired());
    // The old hero's end must not take the instance away from the new one.
    EXPECT_EQ(Model::Hero::getInstance(), world().hero.get());
}

} // namespace

// A revival during the climb keeps the floor's records as the life that reached it leaves them,
// quests and all, and once.
TEST_F(RevivalTest, OneDuringTheClimbKeepsTheFloorAsItWasReached)
{
    placeAt(99, 5);
    weakenMonster();
    // One quest is owned on the way up. The revival wipes the quests, so a floor judged after it
    // would wrongly count as reached without them.
    prepare({{"k_ij", "1"}, {"d_high_stage", "99"}, {"d_total_stage", "98"}, {"k_qdq", "0,0"}});
    game.setPlain("CLEAR_100", false);
    game.start();
    waitForKill();
    game.wait(0.2);
    // Guards the premise that the hero is still on the stairs between floors 99 and 100.
    ASSERT_TRUE(isClimbing());
    game.tap("PRESTIGE");
    revive(kNormal);
    game.waitUntil([this] { return scene() == "game"; });

    EXPECT_FALSE(hasUnlocked("Floor100WithoutQuests"));
    EXPECT_TRUE(hasUnlocked("ReviveAtFloor100"));
    EXPECT_EQ(saved("d_high_stage"), "100");
    EXPECT_EQ(saved("d_total_stage"), "99");
    EXPECT_EQ(saved("k_qdq"), "1,1");

    // A fresh start must not count the floor again: the total went from 98 to 99 and stays there.
    game.restart();
    EXPECT_EQ(saved("d_total_stage"), "99");
    EXPECT_EQ(saved("k_qdq"), "1,1");
}
