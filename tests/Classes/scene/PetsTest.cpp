// The five pets, and the princess's buff on the hero.
#include "Classes/scene/Pets.h"

#include "Classes/rules/GameData.h"
#include "Classes/scene/Player.h"
#include "tests/Classes/scene/SceneTest.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// Each test prepares a save while no game runs, starts the real game on it and reads the outcome
// from the world's nodes, the labels or the save. placeWithPets has to come first: it closes a
// game left running by an earlier round and writes the floor, the step and the pets' levels.
// Values that differ from those, such as gold, keys or a weak monster, are prepared after it and
// before the start. Times are counted in frames from the moment the hero fights, so waitForFight
// comes before each measurement.
class PetsTest : public SceneTest {
protected:
    void placeWithPets(const std::string& levels, int floor = 60)
    {
        // Levels stand in the list by pet, in the order chick, hamster, dragon, princess,
        // puriring, and it may end early: "0,0,14" is a dragon of level 14 alone. The flag set
        // below keeps back the hamster's notice, which one test here looks for.
        placeAt(floor, 2);
        game.setPlain("CLEAR_300_NEW_2", true);
        prepare({{"k_rs", levels}});
    }
    // Needs a living scene with a monster in it, and hit points that fit an int.
    static int hp() { return std::stoi(world().monster->hp); }
};

TEST_F(PetsTest, TheChickStrikesOnItsOwnClockWhichStandsStillWhileItWalks)
{
    placeWithPets("20");
    game.start();
    waitForFight();
    // At this level it deals about 1,000, and the hero about 50.
    const auto secondsToStrike = [this] {
        // The lambda compares each frame with the one before, so the hero's blows of about 50
        // never add up to a strike.
        int before = hp();
        return secondsUntil([&] { return std::exchange(before, hp()) - hp() > 900; });
    };
    EXPECT_NEAR(secondsToStrike(), 2.5, kFewFrames);

    game.wait(1.25);
    world().monster->hit("9999999", false, PET_NONE);
    game.waitUntil([] { return !world().monster->isDead; });
    // Checked before the next fight begins, while the chick still points at the dead monster and
    // has not taken the new one.
    EXPECT_TRUE(world().findPet(PET_CHICK)->target.expired());
    waitForFight();
    // A clock started afresh for the new monster would need the whole 2.5 seconds again.
    EXPECT_NEAR(secondsToStrike(), 1, kFewFrames);
}

TEST_F(PetsTest, TheHamsterPaysAQuestRunEveryTwentySeconds)
{
    const std::pair<const char*, const char*> goldByCoinBoost[] = {{"0", "110"}, {"600", "130"}};
    for (const auto& [boost, gold] : goldByCoinBoost) {
        placeWithPets("0,1");
        prepare({{"k_ab", "100"}, {"k_mn", boost}});
        game.start();
        waitForFight();
        // Kills pay gold too, so the monster has to outlive the 20 seconds for the sums to hold:
        // 10 without the boost, 30 with it.
        EXPECT_NEAR(secondsUntil([] { return userInfo().getGold() != "100"; }), 20, kFewFrames);
        EXPECT_EQ(saved("k_ab"), gold);
    }
}

TEST_F(PetsTest, AnOwnerOfTheHamsterIsToldOnceThatItWorksWhileHeIsAway)
{
    prepare({{"k_rs", "0,1"}});
    // The second round starts on the save that the first one left, which by then remembers the
    // notice.
    for (const bool firstTime : {true, false}) {
        startAt(60, 2);
        EXPECT_EQ(hasButton("CLEAR_300_NEW_2"), firstTime);
    }
}

TEST_F(PetsTest, TheDragonBurnsEachFreshMonsterOnceAndNotAgainAfterARestart)
{
    constexpr int kFullHp = 33105;
    constexpr int kHeroAtMost = 80;
    placeWithPets("0,0,14", 30);
    game.start();
    waitForFight();
    // The burn takes 52 to 95 % and so leaves 5 to 48 %, here 1,655 to 15,890. Only the lower
    // bound allows for the hero, whose blow can but lessen what is left.
    EXPECT_THAT(hp(), AllOf(Ge(kFullHp * 5 / 100 - kHeroAtMost), Le(kFullHp * 48 / 100)));

    const int burnt = hp();
    game.wait(1.2);
    game.restart();
    waitForFight();
    // A second burn would take at least 17,214, far more than the three blows allowed for here.
    EXPECT_GE(hp(), burnt - 3 * kHeroAtMost);

    world().monster->hit("9999999", false, PET_NONE);
    game.waitUntil([] { return !world().monster->isDead; });
    world().findPet(PET_DRAGON)->setDungeon(true); // the middle of 52 to 95 %
    waitForFight();
    EXPECT_TRUE(shows("24.1A")); // 7 x 3310 + 3 x 331
}

TEST_F(PetsTest, TheDragonsDamageStaysClearOfTheMenuButtonOnABoss)
{
    placeWithPets("0,0,14", 7);
    prepare({{"k_ef", "5"}});
    game.start();
    world().findPet(PET_DRAGON)->setDungeon(true);
    waitForFight();
    const auto number = label("4.8A"); // 73 % of 6650
    EXPECT_LT(number.centre.x + number.size.width / 2,
              sprites("btn_menu.png").at(0)->worldBounds().left());
}

TEST_F(PetsTest, EveryTenthCrackOfThePrincessBuffsTheHeroForAWhile)
{
    placeWithPets("0,0,0,5");
    game.start();
    waitForFight();
    const auto buffed = [] { return world().hero->buffKind != BUFF_NONE; };
    // Her first crack comes at once, and each of the others may be a frame late.
    EXPECT_NEAR(secondsUntil(buffed), 18.1, 0.15);
    game.wait(1);
    EXPECT_TRUE(showsPicture("effect_princess_"));
    EXPECT_FALSE(showsPicture("ef_princess_"));
    // With the second waited above, the buff lasts four seconds.
    EXPECT_NEAR(secondsUntil(std::not_fn(buffed)), 3, kFewFrames);
    EXPECT_FALSE(showsPicture("effect_princess_"));
    // Ten more cracks, about two seconds apart, take 20.1 seconds from buff to buff, and four of
    // them went by during the buff.
    EXPECT_NEAR(secondsUntil(buffed), 16.1, 0.15);
}

TEST_F(PetsTest, ThePuriringFindsAShareOfTheRevivalKeysAndAtLeastOne)
{
    const auto keysFound = [this](int floor, const std::string& level) {
        placeWithPets("0,0,0,0," + level, floor);
        prepare({{"k_bc", "0"}});
        // Has to follow placeWithPets, which makes the monster a fresh one again.
        weakenMonster();
        game.start();
        game.waitUntil([] { return userInfo().getKey() != 0; });
        return userInfo().getKey();
    };
    EXPECT_EQ(keysFound(60, "1"), 1);
    EXPECT_EQ(keysFound(500, "16"), 11); // 0.05 % of 23,725

    // Up here the keys times the share no longer fit into 64 bits.
    const std::int64_t found = keysFound(8500, "16");
    // Guards the premise: on a lower floor the test would pass without ever coming near the
    // overflow.
    ASSERT_GT(GameData::GetPrestigeKey(8500), INT64_MAX / 50);
    EXPECT_EQ(found, GameData::GetPrestigeKey(8500) / 2000);
}

// The key is paid with the kill's gold, where the end of the killing swing may never come.
TEST_F(PetsTest, ThePuriringsKeyOfAKillOutlastsAnEndInTheSwing)
{
    constexpr std::int64_t kKeysOnFloor500 = 11; // 0.05 % of 23,725
    for (const std::optional<Ending> ending :
         {std::optional<Ending>(), std::optional(Ending::Close), std::optional(Ending::Kill)}) {
        SCOPED_TRACE(ending ? static_cast<int>(*ending) : -1);
        placeWithPets("0,0,0,0,16", 500);
        prepare({{"k_bc", "0"}});
        weakenMonster();
        game.start();
        waitForKill();
        EXPECT_EQ(userInfo().getKey(), kKeysOnFloor500);
        if (ending) {
            end(*ending);
            game.start();
            EXPECT_EQ(userInfo().getKey(), kKeysOnFloor500);
            const std::string all = world().monster->hp;
            // The restarted game has a living monster again, so this is a second kill with a
            // payment of its own: 22 keys in all.
            world().monster->hit(all, false, PET_NONE);
        }
        game.waitUntil([] { return world().monster && !world().monster->isDead; });
        // By now the swing is over. Without an ending the sum is still 11, so the swing's end did
        // not pay the same kill twice.
        EXPECT_EQ(userInfo().getKey(), ending ? 2 * kKeysOnFloor500 : kKeysOnFloor500);
    }
}

} // namespace
