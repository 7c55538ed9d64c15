// The long numbers come from a separate model of the rules, not from this code.
#include "Classes/rules/Saturating.h"
#include "Classes/rules/ShopInfo.h"
#include "tests/Classes/rules/RulesTest.h"

#include <limits>

namespace {

using GameDataTest = RulesTest;
constexpr auto kMaxInt64 = std::numeric_limits<std::int64_t>::max();

// One row for a quest or a weapon: what it gives at a level (pay or attack) and what the next
// upgrade costs there. The amounts are text because the larger ones run far past 64 bits.
struct LevelCase {
    int id;
    int level;
    std::string gives;
    std::string costs;
};

TEST_F(GameDataTest, MonsterHitPointsKeepTheirDigitsOnEveryFloor)
{
    // big("455811197", 9) stands for those digits followed by nine zeros. Floors 99 and 100 share
    // one value, and floor 101 has exactly 1.1 times as much: 510571000 becomes 561628100.
    const std::map<int, std::string> cases = {{1, "570"},
                                              {2, "660"},
                                              {50, "541825"},
                                              {99, "510571000"},
                                              {100, "510571000"},
                                              {101, "561628100"},
                                              {200, "7035979828310"},
                                              {350, big("455811197", 9)},
                                              {499, big("108908755436", 11)},
                                              {1100, big("602563245", 26)},
                                              {3000, big("109544497", 67)}};
    for (const auto& [floor, hp] : cases) {
        // GetMonsterHp takes no floor and reads the player's, so it has to be set before each
        // call.
        player().setFloor(floor);
        EXPECT_EQ(GameData::GetMonsterHp(), hp) << floor;
    }
}

TEST_F(GameDataTest, QuestPayAndPrice)
{
    // Quest 1 pays 5 × (level + 1), so 20 at level 3 and 4505 at level 900, but level 0 pays 10
    // like level 1. Its price follows 10 × 1.1^level cut to a whole number: level 3 gives 13.31
    // and costs 13. Id 26 lies past the last quest and costs nothing.
    const LevelCase cases[] = {
        {1, 900, "4505", big("1224409", 39)},
        {1, 0, "10", "10"},
        {1, 1, "10", "11"},
        {1, 3, "20", "13"},
        {7, 2, "598752000", "381609700"},
        {13, 250, big("669581406", 10), big("4298478", 23)},
        {25, 900, big("1932396324", 28), big("1965672", 79)},
        {26, 0, "10", "0"},
    };
    for (const auto& [id, level, pay, price] : cases) {
        EXPECT_EQ(GameData::GetQuestEarnMoney(static_cast<E_QUEST>(id), level), pay) << id;
        EXPECT_EQ(GameData::GetQuestUpgradeMoney(static_cast<E_QUEST>(id), level), price) << id;
    }
}

TEST_F(GameDataTest, WeaponAttackAndPrice)
{
    // Weapon 1 gains 10 attack a level, but only from level 2 on, so levels 0 and 1 both give 50
    // and level 5 gives 50 + 4 × 10 = 90. Its price has no such pause: 100 + 5 × 50 = 350.
    const LevelCase cases[] = {
        {1, 0, "50", "100"},
        {1, 1, "50", "150"},
        {1, 2, "60", "200"},
        {1, 5, "90", "350"},
        {2, 0, "150", "600"},
        {12, 1, "8857350", "54419520000"},
        {30, 3, big("4804115", 9), big("9211371", 18)},
        {53, 4, big("5168836", 20), big("8729359", 36)},
    };
    for (const auto& [id, level, attack, price] : cases) {
        EXPECT_EQ(GameData::GetEquipAttack(static_cast<E_EQUIP>(id), level), attack) << id;
        EXPECT_EQ(GameData::GetEquipUpgradeMoney(static_cast<E_EQUIP>(id), level), price) << id;
    }
}

TEST_F(GameDataTest, SteppedArtifactsEqualTheirSumsAtEveryLevel)
{
    // Running sums to hold against the rule's result. They need 64 bits: the attack sum ends near
    // 3 billion, past the range of a 32-bit int.
    std::int64_t attack = 0;
    std::int64_t questGold = 0;
    for (int level = 1; level <= 99'999; ++level) {
        // The step rises every 25 levels: level 25 adds 15 × (49 / 25) = 15, level 26 adds 15 ×
        // (50 / 25) = 30. Quest gold rises every 50 levels, so level 50 adds 10 and level 51 adds
        // 15.
        attack += 15 * ((level + 24) / 25);
        questGold += 10 + 5 * ((level - 1) / 50);
        // ASSERT ends the test at the first wrong level; EXPECT could report nearly a hundred
        // thousand failures.
        ASSERT_EQ(GameData::GetArtifactEffect(ARTIFACT_ATTACK, level), attack) << level;
        ASSERT_EQ(GameData::GetArtifactEffect(ARTIFACT_QUEST_GOLD, level), questGold) << level;
    }
}

TEST_F(GameDataTest, OnlyArtifactsSoldForKeysGetTheCostumeDiscount)
{
    EXPECT_EQ(GameData::GetArtifactUpgradeKey(ARTIFACT_CRITICAL_CHANCE, 1), 75);
    // With this costume 75 drops by a tenth to 67.5, which is cut to 67. It stays owned below,
    // where the golden key artifact still costs its full 700.
    own(4, 10);
    EXPECT_EQ(GameData::GetArtifactUpgradeKey(ARTIFACT_CRITICAL_CHANCE, 1), 67);
    EXPECT_EQ(GameData::GetArtifactUpgradeKey(ARTIFACT_MONSTER_GOLD, 0), 36);
    EXPECT_EQ(GameData::GetArtifactUpgradeKey(ARTIFACT_GOLDEN_KEY, 2), 700);
}

TEST_F(GameDataTest, PetPricesEffectsAndCoolTimes)
{
    EXPECT_EQ(GameData::GetPetUpgradeGem(PET_CHICK, 12), 1400);
    EXPECT_EQ(GameData::GetPetUpgradeGem(PET_CHICK, 19), 1500);
    EXPECT_EQ(GameData::GetPetEffect(PET_DRAGON, 0), 25);
    EXPECT_EQ(GameData::GetPetEffect(PET_PRINCESS, 15), 9);
    EXPECT_DOUBLE_EQ(GameData::GetPetEffect(PET_PURIRING, 16), 0.0005);

    EXPECT_EQ(GameData::GetPetCoolTime(PET_HAMSTER), 20);
    // The cool time depends on the player's state, so the plain 20 has to be asked for before
    // these two calls. Afterwards the answer is 16.2, a fraction with no exact binary form, hence
    // the comparison that allows for rounding.
    player().setPetLevel(PET_HAMSTER, 3, false);
    setArtifact(7, 10);
    EXPECT_DOUBLE_EQ(GameData::GetPetCoolTime(PET_HAMSTER), 16.2);
    EXPECT_DOUBLE_EQ(GameData::GetPetCoolTime(PET_CHICK), 0.5);
    EXPECT_EQ(GameData::GetPetCoolTime(PET_PRINCESS), 2);
    EXPECT_EQ(GameData::GetPetCoolTime(PET_DRAGON), 0);
}

TEST_F(GameDataTest, RevivalKeysByFloor)
{
    // Floor 8000 still fits in 64 bits; by floor 9000 the count has reached the largest value and
    // must stay there, even for the largest int.
    const std::map<int, std::int64_t> cases = {
        {1, 100},          {100, 100},
        {101, 101},        {200, 724},
        {301, 5353},       {302, 5406},
        {401, 14480},      {402, 14552},
        {601, 39263},      {602, 39420},
        {3000, 566449792}, {8000, 264074142392332384},
        {9000, kMaxInt64}, {std::numeric_limits<int>::max(), kMaxInt64}};
    for (const auto& [floor, keys] : cases)
        EXPECT_EQ(GameData::GetPrestigeKey(floor), keys) << floor;
}

TEST_F(GameDataTest, RevivalKeysWithArtifactsAndCostumes)
{
    setArtifact(9, 3);
    setArtifact(10, 7);
    setArtifact(11, 1);
    own(1, 2);
    own(1, 5);
    own(2, 8);
    const std::map<int, std::int64_t> cases = {
        {500, 55338}, {600, 69816}, {700, 135291}, {kMaxFloor, kMaxInt64}};
    for (const auto& [floor, keys] : cases) {
        // The floor is also passed as an argument; setting the player's as well keeps the two in
        // step, whichever one a bonus goes by.
        player().setFloor(floor);
        EXPECT_EQ(GameData::GetPrestigeKey(floor), keys) << floor;
    }
}

// The sign of the true result picks the end: half the maximum times 3 stops at the top, times -3
// at the bottom. The truncation needs its own check because casting an out-of-range double to an
// integer is undefined in C++.
TEST(SaturatingTest, StopsAtBothEnds)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(saturatingAdd(kMaxInt64 - 1, 2), kMaxInt64);
    EXPECT_EQ(saturatingAdd(kMin + 1, -2), kMin);
    EXPECT_EQ(saturatingMul(kMaxInt64 / 2, 3), kMaxInt64);
    EXPECT_EQ(saturatingMul(kMaxInt64 / 2, -3), kMin);
    EXPECT_EQ(saturatingMul(-6, 7), -42);
    EXPECT_EQ(saturatingTruncate(-1e30), kMin);
}

// The bonuses pile up on one player, so each expected amount includes all that was set before it
// and the steps can't be reordered. The costume with the random bonus, number 4 of part 4, is left
// out to keep the amounts fixed.
TEST_F(GameDataTest, GoldOfAKillTakesEachBonusInTurn)
{
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "30");
    buyQuest(1, 1);
    game.pay[1] = "9990";
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "1000");
    setArtifact(8, 5);
    own(6, 3);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "1500");
    player().setTimeMoveBonus(1, false);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "2000");
    player().setTimeCoinBonus(1, false);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "6000");
    own(6, 4);
    own(3, 4);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "17000");
    own(4, 9);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "85000");
    // Holding the last weapon takes away the fivefold gain of the costume above: 85000 / 5 =
    // 17000.
    player().setEquip(EQUIP_LAST, false);
    EXPECT_EQ(GameData::GetMonsterEarnMoney(), "17000");
}

TEST_F(GameDataTest, OneKillInTenIsLucky)
{
    own(4, 4);
    std::map<std::string, int> kills;
    for (int i = 0; i < 2000; ++i)
        ++kills[GameData::GetMonsterEarnMoney()];
    // A chance of one in ten gives 200 on average with a standard deviation of about 13, so the
    // margin of 50 leaves room for luck. The sum then shows that no third amount occurred; an
    // amount never seen would count as 0.
    EXPECT_NEAR(kills["90"], 200, 50);
    EXPECT_EQ(kills["30"] + kills["90"], 2000);
}

TEST_F(GameDataTest, DungeonCurves)
{
    EXPECT_EQ(GameData::GetMonsterHpDungeon(2), "605");
    EXPECT_EQ(GameData::GetDungeonEarnKey(20), "20");
    EXPECT_EQ(GameData::GetDungeonEarnKey(320), "11862");
    // One floor more is worth 3 percent here: 11862 × 1.03 = 12217.86, cut to 12217.
    EXPECT_EQ(GameData::GetDungeonEarnKey(321), "12217");
    setArtifact(9, 5);
    EXPECT_EQ(GameData::GetDungeonEarnKey(21), "54");
}

TEST_F(GameDataTest, IdsOutsideATableGetItsStandIn)
{
    EXPECT_EQ(GameData::GetQuestName(static_cast<E_QUEST>(26)),
              Language::Trans("자동 퀘스트 완료"));
    EXPECT_EQ(GameData::GetEquipName(EQUIP_LAST), Language::Trans("성검 용가리스"));
    EXPECT_EQ(GameData::GetEquipName(static_cast<E_EQUIP>(54)), "NONE_TEXT");
    EXPECT_EQ(GameData::GetArtifactEffect(static_cast<E_ARTIFACT>(12), 3), 0);
    EXPECT_EQ(GameData::GetPetUpgradeGem(PET_NONE, 3), 0);
    EXPECT_EQ(GameData::GetRewardUnit(REWARD_MOVE_BOOST), "分");
    EXPECT_EQ(GameData::GetRewardUnit(static_cast<E_REWARD>(2)), "NONE_TEXT");
}

TEST_F(GameDataTest, MissionsCarryTheirRewards)
{
    using testing::_;
    using testing::FieldsAre;
    // FieldsAre matches the members by position, so adding or moving one in the mission's struct
    // breaks this test. The second title is left open.
    EXPECT_THAT(GameData::GetDailyQuestData(),
                testing::ElementsAre(FieldsAre(1, REWARD_GEMS, "3回転生する", 50, 3),
                                     FieldsAre(2, REWARD_MOVE_BOOST, _, 900, 1000)));
}

TEST(ShopInfoTest, AnUnknownProductLeavesTheLastOneSelected)
{
    // One object serves both rounds: the unknown "gem_1" must leave what "gem_4200" selected
    // untouched.
    Model::ShopInfo shop;
    for (const char* id : {"gem_4200", "gem_1"}) {
        shop.setShopInfo(id);
        EXPECT_EQ(shop.getShopInfo()->gems, 6300);
        EXPECT_EQ(shop.price, 2800);
        EXPECT_EQ(shop.displayPrice, "2,800");
    }
    EXPECT_EQ(Model::ShopInfo::product(CASH_PACKAGE_BEGINNER).id, "package_5000");
}

} // namespace
