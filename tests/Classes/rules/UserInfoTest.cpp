/*
 * Checks the rules by which the player's state changes, which changes are announced through the
 * callbacks, and when they reach the store. Setters for currencies add to the present value, and
 * their last argument asks for a save. Keys and gems are written at once regardless, while gold
 * and mission progress wait for a save.
 */
#include "tests/Classes/rules/RulesTest.h"

#include <limits>

namespace {

using UserInfoTest = RulesTest;

TEST_F(UserInfoTest, GoldIsAddedAndNeverFallsBelowZero)
{
    std::vector<std::string> shown;
    player().onCurrencyChanged = [&] { shown.push_back(player().getGold()); };
    player().setGold("25", true);
    player().setGold("-50", false);
    player().setGold("0", false);
    // From the starting 10: 10 + 25 = 35, then 35 - 50 stops at 0. Adding 0 is announced too. The
    // store keeps 35 because only the first call saved.
    EXPECT_THAT(shown, testing::ElementsAre("35", "0", "0"));
    EXPECT_EQ(stored("k_ab"), "35");
}

TEST_F(UserInfoTest, KeysAndGemsLiveInTheStoreGoNegativeAndSaturate)
{
    int changes = 0;
    player().onCurrencyChanged = [&] { ++changes; };
    store({{"k_bc", "2"}, {"k_cd", "5"}});
    player().setKey(-3, false);
    // 5 plus the largest value would overflow, so the sum stays at the largest.
    player().setGem(std::numeric_limits<std::int64_t>::max(), false);
    EXPECT_EQ(engine::store().getText("k_bc"), "enc:-1");
    EXPECT_EQ(stored("k_cd"), "9223372036854775807");
    EXPECT_EQ(changes, 2);
}

TEST_F(UserInfoTest, OnlyANewWeaponOrItsLastLevelIsAnnounced)
{
    int changes = 0;
    player().onEquipChanged = [&] { ++changes; };
    player().setEquipLevel(4, false);
    EXPECT_EQ(changes, 0);
    // Level 5 is the last level of a weapon, so it is announced where level 4 was not.
    player().setEquipLevel(5, false);
    player().setEquip(EQUIP_LAST, false);
    EXPECT_EQ(changes, 2);
}

TEST_F(UserInfoTest, ARevivalKeepsWhatOnlyANewGameResets)
{
    player().setGold("500", false);
    player().setEquip(EQUIP_LAST, false);
    buyQuest(2, 4);
    setArtifact(1, 9);
    own(3, 5);
    player().setTimeMoveBonus(30, false);
    player().setReviveSpecial(1, false);

    player().resetPrestige();
    EXPECT_EQ(player().getGold(), "10");
    EXPECT_EQ(player().getEquip(), EQUIP_FIRST);
    EXPECT_EQ(player().getQuestLevel(static_cast<E_QUEST>(2)), 0);
    EXPECT_EQ(player().getArtifactLevel(ARTIFACT_ATTACK), 9);
    EXPECT_TRUE(player().owns(Costume::HalvesMonsterHp));
    EXPECT_EQ(player().getTimeMoveBonus(), 30);

    player().resetEveryThing();
    EXPECT_EQ(player().getArtifactLevel(ARTIFACT_ATTACK), 0);
    EXPECT_FALSE(player().owns(Costume::HalvesMonsterHp));
    // The one cape left is the first, which a new game owns as well.
    EXPECT_EQ(player().getCostumeHaveCount(COSTUME_CAPE), 1);
    EXPECT_EQ(player().getTimeMoveBonus(), 0);
    EXPECT_EQ(player().getReviveSpecial(), 1);
}

TEST_F(UserInfoTest, AWornCostumeCountsLikeAnOwnedOne)
{
    player().costumeCurrentEquip[COSTUME_HAND] = 2;
    EXPECT_TRUE(player().owns(Costume::TriplesBossKeys));
}

TEST_F(UserInfoTest, MissionProgressStopsAtItsGoal)
{
    player().setDailyQuestProgress(DAILY_QUEST_FLOORS, 40, false);
    player().setDailyQuestProgress(DAILY_QUEST_REVIVALS, 7, true);
    // Saving one mission writes both: 7 revivals are cut to the goal of 3, and the 40 floors set
    // without a save go along.
    EXPECT_EQ(stored("k_qdq"), "3,40");
    player().resetDailyQuest(false, DAILY_QUEST_REVIVALS);
    DataManager::saveDailyQuest();
    EXPECT_EQ(stored("k_qdq"), "0,40");
}

TEST_F(UserInfoTest, TheHitBuffGrowsEveryFiftyHitsAndWrapsPastItsCap)
{
    // Starts at the cap. Fifty hits leave it at 50; the next one wraps it to 1 and stores it.
    player().setHitBuff(50, false);
    for (int i = 0; i < 50; ++i)
        player().addHeroHitCount();
    EXPECT_EQ(player().getHitBuff(), 50);
    player().addHeroHitCount();
    EXPECT_EQ(stored("k_av"), "1");
}

} // namespace
