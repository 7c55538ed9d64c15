// The long numbers come from a separate model of the rules, not from this code.
#include "Classes/rules/Economy.h"
#include "tests/Classes/rules/RulesTest.h"

#include <set>

namespace {

using Range = std::pair<std::string, std::string>;

// Damage carries a random jitter, so these tests don't compare single hits. They collect many and
// look at the whole set, its two ends or its middle.
class BattleTest : public RulesTest {
protected:
    // The eleven values that the jitter allows, from the lowest.
    static std::vector<std::string> hits(bool critical, bool isHero)
    {
        // Pairs of length and text sort number strings by value: "99" comes before "100", which
        // plain text order would turn round.
        std::set<std::pair<std::size_t, std::string>> seen;
        // If the eleven values are equally likely, 300 hits miss a given one with a chance of less
        // than one in a billion.
        for (int i = 0; i < 300; ++i) {
            const std::string damage = player().getAttackDamage(critical, isHero);
            seen.emplace(damage.size(), damage);
        }
        std::vector<std::string> values;
        values.reserve(seen.size());
        for (const auto& entry : seen)
            values.push_back(entry.second);
        return values;
    }

    // Meant for large damage only. On small numbers rounding makes neighbouring values equal, and
    // the count of eleven fails.
    static Range range(bool isHero)
    {
        const auto values = hits(true, isHero);
        EXPECT_EQ(values.size(), 11U);
        return {values.front(), values.back()};
    }

    static std::string usualHit(bool critical = false, bool isHero = true)
    {
        const auto values = hits(critical, isHero);
        // The middle of the sorted values stands for the hit without jitter: of 48 to 52 it is 50.
        return values[values.size() / 2];
    }
};

TEST_F(BattleTest, CriticalsAndTheAttackBoost)
{
    // Eleven jitters on a hit of 50 round to just five different whole numbers.
    EXPECT_THAT(hits(false, true), testing::ElementsAre("48", "49", "50", "51", "52"));
    EXPECT_EQ(usualHit(true), "75");
    own(1, 3);
    EXPECT_EQ(usualHit(true), "87");
    player().setTimeAttackBonus(1, false);
    // Six times the plain 50; the costume added next raises that to ten times.
    EXPECT_EQ(usualHit(), "300");
    own(6, 2);
    EXPECT_EQ(usualHit(), "500");
}

TEST_F(BattleTest, ConditionalCostumesWaitForTheirConditions)
{
    for (const auto& [part, number] : {std::pair{2, 2}, {5, 9}, {1, 11}, {2, 11}, {3, 11}})
        own(part, number);
    player().setTimeCoinBonus(1, false);
    // Each pair of floors sits on both sides of a limit: one bonus of half the damage ends after
    // 500, and a threefold one starts after 1000.
    const std::map<int, std::string> byFloor = {
        {500, "75"}, {501, "50"}, {1000, "50"}, {1001, "150"}};
    for (const auto& [floor, damage] : byFloor) {
        player().setFloor(floor);
        EXPECT_EQ(usualHit(), damage) << floor;
    }
    player().setTimeMoveBonus(1, false);
    // The map is walked in rising order, so the hero is still on floor 1001, and the move bonus
    // triples the 150 found there.
    EXPECT_EQ(usualHit(), "450");
}

TEST_F(BattleTest, EveryBonusAtOnceKeepsItsDigits)
{
    for (auto& parts : player().costumeHave)
        parts.fill(true);
    player().setEquip(static_cast<E_EQUIP>(40), false);
    player().setEquipLevel(3, false);
    setArtifact(1, 1234);
    setArtifact(3, 77);
    setArtifact(9, 13);
    buyQuest(24, 37);
    player().setPetLevel(PET_CHICK, 7, false);
    player().setTimeAttackBonus(1, false);
    player().setTimeCoinBonus(1, false);
    player().setTimeMoveBonus(1, false);
    player().setReviveSpecial(1, false);
    player().setFloor(1234);
    player().setKey(7654321);
    player().setGem(4321);
    player().restoreGold(big("1", 20));
    game.buff = BUFF_ALL;

    // The ends stand to each other about as 95 to 105, the reach of the jitter. With so many
    // digits given, a loss of precision anywhere in the chain would show.
    EXPECT_EQ(range(true), Range(big("1673647034346", 21), big("1849820300703", 21)));
    EXPECT_EQ(range(false), Range(big("33859915753748", 20), big("37424115274014", 20)));
}

TEST_F(BattleTest, TheChickSharesThePrincessBuffOnlyWithItsCostume)
{
    player().setPetLevel(PET_CHICK, 3, false);
    game.buff = BUFF_ATTACK;
    EXPECT_EQ(usualHit(false, true), "400");
    // The attack buff lifts the hero from 50 to 400, but not the chick.
    EXPECT_EQ(usualHit(false, false), "150");
    EXPECT_EQ(player().getCriticalRatePercent(true), 5);

    game.buff = BUFF_CRITICAL;
    EXPECT_EQ(usualHit(false, true), "50");
    EXPECT_EQ(player().getCriticalRatePercent(true), 30);
    EXPECT_EQ(player().getCriticalRatePercent(false), 5);
    own(1, 9);
    // With the costume the chick's chance rises from 5 to 30 as well, the same as the hero's.
    EXPECT_EQ(player().getCriticalRatePercent(false), 30);
}

TEST_F(BattleTest, TheCriticalRollFollowsTheChance)
{
    const auto criticalsInAThousand = [] {
        int count = 0;
        for (int i = 0; i < 1000; ++i)
            count += player().getCriticalRate(true) ? 1 : 0;
        return count;
    };
    own(3, 3);
    // A chance of 20 percent gives about 200 in a thousand, and 155 to 245 pass. At 100 percent
    // below, every roll has to succeed, so no margin is needed.
    EXPECT_NEAR(criticalsInAThousand(), 200, 45);
    setArtifact(2, 90);
    EXPECT_EQ(criticalsInAThousand(), 1000);
    EXPECT_EQ(player().getCriticalRatePercent(true), 100);
}

class IncomeTest : public RulesTest {
protected:
    static std::string perSecond() { return player().getSecondEarnGold(false, true); }
};

TEST_F(IncomeTest, UnlockedQuestsAddTheirPayPerSecond)
{
    // Quest 3 is never bought in this test, so its 2100 must not turn up in any of the sums.
    game.pay[3] = "2100"; // a locked quest's row has a pay too
    EXPECT_EQ(perSecond(), "10");
    EXPECT_EQ(player().getSecondEarnGold(false, false), "40000");
    EXPECT_EQ(player().getSecondEarnGold(true, false), "2000");
    buyQuest(1, 1);
    buyQuest(2, 1);
    EXPECT_EQ(perSecond(), "80");
    game.pay[2] = "180";
    EXPECT_EQ(perSecond(), "110");
    player().setQuestLevel(QUEST_FIRST, 0, false);
    EXPECT_EQ(perSecond(), "100");
    // Both quests are still bought, but without a running game their rows can't be read, and the
    // result is back at 10.
    RunningGame::setCurrent(nullptr);
    EXPECT_EQ(perSecond(), "10");
}

TEST_F(IncomeTest, FollowsEveryChangeOfARate)
{
    // The changes pile up: each expected value includes all those before it. A rate kept from an
    // earlier call would show as an unchanged sum.
    for (const E_QUEST quest : kAllQuests)
        buyQuest(quest, 300);
    EXPECT_EQ(perSecond(), big("1041251365", 25));
    setArtifact(4, 777);
    EXPECT_EQ(perSecond(), big("376360227", 28));
    setArtifact(5, 17);
    EXPECT_EQ(perSecond(), big("588062855", 28));
    own(5, 4);
    EXPECT_EQ(perSecond(), big("742370547", 28));
    own(3, 9);
    EXPECT_EQ(perSecond(), big("185283568", 29));
}

TEST_F(IncomeTest, ARandomRunIsOfAnyQuestUpToTheHighestBought)
{
    // Quests count from 1, so the first entry is only a filler.
    game.pay = {"", "1000", "2000", "3000", "4000"};
    EXPECT_EQ(Economy::randomQuestRunPay(), "1000");

    // Quests 1 and 2 are not bought themselves, yet they take part because they lie below the
    // highest one. Quest 4 lies above it, and its pay must not appear.
    player().setQuestLevel(static_cast<E_QUEST>(3), 1, false);
    setArtifact(4, 1);
    player().setTimeCoinBonus(1, false);
    std::set<std::string> pays;
    for (int i = 0; i < 100; ++i)
        pays.insert(Economy::randomQuestRunPay());
    // The artifact and the coin boost together multiply by 3.3, so 1000 becomes 3300. All three
    // strings have four digits, so the set's text order is also their numeric order.
    EXPECT_THAT(pays, testing::ElementsAre("3300", "6600", "9900"));
}

TEST_F(IncomeTest, RunTimeTakesBothCuts)
{
    const auto quest = static_cast<E_QUEST>(19);
    own(5, 4);
    setArtifact(5, 5);
    EXPECT_EQ(GameData::GetQuestSpendTime(quest, true), 10800);
    // Together the cuts leave 72 percent of the 10800 seconds. The table's own time, checked
    // above, stays uncut.
    EXPECT_DOUBLE_EQ(Economy::questRunTime(quest), 7776);
}

TEST_F(IncomeTest, WeaponDiscountsChain)
{
    setArtifact(6, 10);
    EXPECT_EQ(Economy::discountedWeaponPrice("155"), "139");
    own(1, 4);
    // Ten percent off 150 leaves 135, and 30 percent off that leaves about 95. Added up to 40
    // percent, the discounts would give 90.
    EXPECT_EQ(Economy::discountedWeaponPrice("150"), "95");
    setArtifact(6, 37);
    EXPECT_EQ(Economy::discountedWeaponPrice(big("9211371", 18)), big("4062215", 18));
}

} // namespace
