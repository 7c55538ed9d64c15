// The climb: monsters, swings, walks, floors and what they bring.
#include "Classes/scene/Player.h"
#include "engine/Audio.h"
#include "engine/ProgressBar.h"
#include "tests/Classes/scene/SceneTest.h"

using engine::Store;

namespace {

using BattleTest = SceneTest;

// Starts on floor 1 and is never helped, so reaching floor 4 takes three climbs. That is where the
// 3s in k_bc, d_total_stage and the second field of k_qdq come from: one key per boss of floors 1
// to 3, and one count per climb.
TEST_F(BattleTest, TheHeroClimbsUnaidedAndLeavesNothingBehind)
{
    armHero();
    startAt(1, 1);
    // Both counts are taken in the frame that saves a new record, so they compare the same moment
    // of two climbs. A node that a climb failed to remove would make the second count larger.
    const auto nodesOnReaching = [this](const char* record) {
        game.waitUntil([&] { return saved("d_high_stage") == record; });
        return game.screen().nodes;
    };
    const std::size_t nodes = nodesOnReaching("2");
    EXPECT_EQ(nodesOnReaching("4"), nodes);

    EXPECT_TRUE(shows("ロクザネの 1度目の塔\n4階"));
    EXPECT_TRUE(shows("1/5"));
    EXPECT_EQ(saved("k_bc"), "3");
    EXPECT_EQ(saved("d_total_stage"), "3");
    EXPECT_EQ(saved("d_revival"), "1");
    EXPECT_EQ(saved("k_qdq"), "0,3");
    EXPECT_EQ(game.getPlain("standin_score_HighestFloor"), Store::Value(4));
}

// Gold is the same 30 in each case, so 100 becomes 130. The table varies the rest: step 4 of floor
// 7 leads to step 5 without a key, while a boss gives keys and leads to step 1 of the next floor.
// At floor 200 the costume turns 5 keys into 15 and leaves the 5 gems alone.
TEST_F(BattleTest, EveryMonsterPaysGoldAndBossesTheirKeysAndGems)
{
    struct Case {
        int floor;
        int step;
        std::vector<Costume> costumes;
        std::string keysGemsFloorStep;
    };
    const Case cases[] = {
        {7, 4, {}, "0 0 7 5"},       {7, 5, {}, "1 0 8 1"},
        {10, 5, {}, "2 1 11 1"},     {200, 5, {}, "5 5 201 1"},
        {1000, 5, {}, "5 5 1001 1"}, {200, 5, {Costume::TriplesBossKeys}, "15 5 201 1"},
    };
    for (const Case& c : cases) {
        placeAt(c.floor, c.step);
        // The cases share one save, so the purse is set anew each time. Otherwise the rewards of
        // the case before would add up in the sums below.
        prepare({{"k_ab", "100"}, {"k_bc", "0"}, {"k_cd", "0"}});
        ownOnly(c.costumes);
        weakenMonster();
        game.start();
        waitForKill();
        // The monster is already dead here. If this blow paid again, the gold would be 160 and a
        // boss's keys would double.
        world().monster->hit("1", false, PET_CHICK); // too late to count
        EXPECT_EQ(saved("k_bc") + ' ' + saved("k_cd") + ' ' + saved("k_de") + ' ' + saved("k_ef"),
                  c.keysGemsFloorStep);
        EXPECT_EQ(saved("k_ab"), "130");
        EXPECT_TRUE(shows("+ 30"));
    }
}

// A boss has five times the hit points of the monster before it (1330 and 6650 on floor 7), and
// the second cape halves what the first one leaves (23174 to 11587). A stored fight of "0" means a
// full monster.
TEST_F(BattleTest, AMonstersHitPointsFollowItsKindTheCapesAndTheStoredFight)
{
    const std::vector capes{Costume::WeakerMonstersOnLowFloors, Costume::HalvesMonsterHp};
    struct Case {
        int floor;
        int step;
        std::vector<Costume> costumes;
        std::string stored;
        std::string hp;
    };
    // A stored 900 is below the 11587 of its monster and is taken as it stands. 99999 is above the
    // full 1330 and is dropped. "007" would be low enough, but isn't accepted in that form. On
    // floor 1 the stored 9 isn't taken up either.
    const Case cases[] = {
        {7, 4, {}, "0", "1330"},      {7, 5, {}, "0", "6650"},
        {10, 5, {}, "0", "20200"},    {30, 2, {capes[0]}, "0", "23174"},
        {30, 2, capes, "0", "11587"}, {30, 2, capes, "900", "900"},
        {7, 4, {}, "99999", "1330"},  {7, 4, {}, "007", "1330"},
        {1, 2, capes, "9", "570"},
    };
    for (const Case& c : cases) {
        placeAt(c.floor, c.step);
        ownOnly(c.costumes);
        game.setPlain("k_wx3", c.stored);
        game.start();
        EXPECT_EQ(world().monster->hp, c.hp) << "floor " << c.floor << ", stored " << c.stored;
    }
}

TEST_F(BattleTest, ARestartInMidFightResumesTheSameHitPoints)
{
    startAt(30, 3);
    // Long enough for the walk and some blows. The assertion below makes sure that one has landed,
    // since a monster with full hit points would pass the comparison after the restart without any
    // resuming.
    game.wait(3.2);
    const std::string hp = world().monster->hp;
    ASSERT_LT(std::stoi(hp), 33105);
    game.restart();
    EXPECT_EQ(world().monster->hp, hp);
    EXPECT_TRUE(shows("3/5"));
}

// Each case counts one minute, so 120, 158 and 600 swings mean 0.5, 0.38 and 0.1 seconds apiece.
// Level 3 at the low rate is the telling case: 0.38 s is 11.4 frames of 1/30 s, and rounding each
// swing up to 12 frames would give 150. The remainder has to carry over to the next swing.
TEST_F(BattleTest, SwingsKeepTheirTimeAtEitherFrameRate)
{
    const std::tuple<const char*, bool, int> cases[] = {
        {"0", false, 120}, {"10", false, 600}, {"10", true, 600}, {"3", true, 158}};
    for (const auto& [speedLevel, batterySaver, expected] : cases) {
        placeAt(60, 2);
        prepare({{"k_fg", std::string("0,0,0,0,0,0,") + speedLevel}});
        game.setPlain("BATTERY", batterySaver);
        game.start();
        waitForFight();

        int swings = 0;
        // The same 60 seconds in frames, at 30 or at 60 a second.
        int framesLeft = batterySaver ? 1800 : 3600;
        std::string hp = world().monster->hp;
        game.waitUntil(
            [&] {
                // Exchange hands back the hit points of the frame before and stores the present
                // ones, so a frame counts when they differ. Two blows within one frame would count
                // as one, but even the fastest swing here takes three frames at the low rate.
                if (std::exchange(hp, world().monster->hp) != world().monster->hp)
                    ++swings;
                return framesLeft-- == 0;
            },
            61);
        EXPECT_NEAR(swings, expected, 1) << "level " << speedLevel;
    }
}

// The walk at step 1 takes twice as long as at step 2, and the boost halves the latter to 0.5 s.
// Faster walking may shorten the time, but must not move the meeting point, which is why the
// positions are the same for all the cases.
TEST_F(BattleTest, HeroAndMonsterMeetInTheMiddleHoweverHurried)
{
    const std::vector shoes{Costume::FasterMoveBoost, Costume::FasterWalkBody,
                            Costume::FasterWalkFoot};
    const std::tuple<int, const char*, std::vector<Costume>, double> cases[] = {
        {1, "0", {}, 2},
        {2, "0", {}, 1},
        {2, "60", {}, 0.5},
        {1, "0", shoes, 1.62},
        {1, "60", shoes, 0.69}};
    for (const auto& [step, boost, costumes, seconds] : cases) {
        placeAt(60, step);
        prepare({{"k_pq", boost}});
        ownOnly(costumes);
        game.start();
        // The first lost hit points mark the end of the walk, and the positions below are read at
        // that moment.
        EXPECT_NEAR(secondsUntil([] { return world().monster->hp != world().monster->maxHp; }),
                    seconds, kFewFrames);
        EXPECT_NEAR(world().hero->position().x, 375, 0.1);
        EXPECT_NEAR(world().monster->position().x, 337.5, 0.1);
    }
}

// 37655 of 50000 leaves 12345, which is 24.69 percent, and the bar shows 24. The label cuts off as
// well: 37.655 thousand reads 37.6A, not 37.7A.
TEST_F(BattleTest, ABlowShowsItsDamageAndTheWholePercentLeft)
{
    startAt(1, 1);
    const auto monster = Model::Monster::create(true, Model::Monster::BOSS_TREASURE);
    monster->setDefaultHp("50000", "50000");
    world().addChild(monster, {.at = engine::Vec2{200, 1000}});
    monster->hit("37655", false, PET_NONE);
    EXPECT_TRUE(shows("37.6A"));
    // The bar is found by its place in the tree, as first child of the first child. The cast to a
    // reference throws if something else is there. The reference is used again after the kill, so
    // the bar has to outlive it.
    const auto& bar =
        dynamic_cast<engine::ProgressBar&>(*monster->children().front()->children().front());
    EXPECT_EQ(bar.percent(), 24);

    // Far more than the 12345 left, so the bar must stop at 0.
    monster->hit("99999", true, PET_NONE);
    game.wait(0.5);
    EXPECT_EQ(bar.percent(), 0);
    EXPECT_TRUE(showsPicture("treasure_3"));
    EXPECT_TRUE(shows("1/5")); // it belongs to no floor
}

// Tiles change at every tenth and hundredth floor of the table (999, 990, 900), but the music
// changes to the boss's at the hundreds alone. Above 1000 the same pattern repeats with the hell
// pictures, and 1000 has tiles of its own. Step 5 is where the floor's last monster stands.
TEST_F(BattleTest, EachFloorHasItsTilesMusicAndLastMonster)
{
    const std::tuple<int, const char*, std::string, const char*> cases[] = {
        {999, "bg_1_", "prison", "mon/monster_"},
        {990, "bg_2_", "prison", "mon/monster_"},
        {900, "bg_3_", "boss", "mon/monster_boss_1"},
        {1000, "bg_1000_", "boss", "mon/monster_boss_1"},
        {1001, "bg_hell_1_", "hell", "hell/monster_"},
        {1010, "bg_hell_2_", "hell", "hell/monster_"},
        {1100, "bg_hell_3_", "boss", "hell/monster_boss_2"},
    };
    for (const auto& [floor, tiles, music, monster] : cases) {
        startAt(floor, 5);
        EXPECT_TRUE(showsPicture(tiles)) << floor;
        EXPECT_EQ(engine::audio().music(), "Sound/bgm_" + music + ".mp3") << floor;
        EXPECT_THAT(world().monster->texture()->path(), testing::HasSubstr(monster));
    }
    EXPECT_TRUE(showsPart("\n1.100階"));

    // This time the floor is reached by a climb and not by a start on it, so the tiles of the
    // floor below must have given way to the new ones.
    climbTo(100);
    EXPECT_TRUE(showsPicture("bg_3_"));
    EXPECT_FALSE(showsPicture("bg_1_"));
    EXPECT_EQ(engine::audio().music(), "Sound/bgm_boss.mp3");
}

// The save carries over from row to row, so the pets add up. Floor 1001 brings a comic but no pet,
// and the levels stay as floor 901 left them.
TEST_F(BattleTest, EachMilestoneGivesItsComicAndPetOnce)
{
    const std::tuple<int, const char*, const char*, std::size_t> cases[] = {
        {101, "CLEAR_100", "1,0,0,0,0", 1},   {301, "CLEAR_300", "1,1,0,0,0", 2},
        {601, "CLEAR_600", "1,1,1,0,0", 3},   {901, "CLEAR_900", "1,1,1,1,0", 4},
        {1001, "CLEAR_1000", "1,1,1,1,0", 4}, {1101, "CLEAR_1100-2", "1,1,1,1,1", 5},
    };
    for (const auto& [floor, comic, levels, pets] : cases) {
        // The second climb to the same floor finds the comic's flag set: no comic, and the pet's
        // level stays at 1.
        for (const bool firstTime : {true, false}) {
            SCOPED_TRACE(floor);
            climbTo(floor);
            EXPECT_EQ(hasButton("cutscene_next.png"), firstTime);
            EXPECT_TRUE(flag(comic));
            EXPECT_EQ(saved("k_rs"), levels);
            EXPECT_EQ(world().pets.size(), pets);
        }
    }
}

// The floor is saved with the kill that opens the stairs, and what it brings comes at their top.
TEST_F(BattleTest, AClimbThatTheGameLeavesBringsItsFloorAtTheNextStartAndOnce)
{
    // Counts from the 100 and 250 that each round prepares: after one climb the record is 101, the
    // total 251 and k_qdq "0,1". The pet and the flag are the same after either climb.
    const auto expectClimbs = [this](int climbs) {
        EXPECT_TRUE(flag("CLEAR_100"));
        EXPECT_EQ(saved("k_rs"), "1,0,0,0,0");
        EXPECT_EQ(world().pets.size(), 1);
        EXPECT_EQ(saved("d_high_stage"), std::to_string(100 + climbs));
        EXPECT_EQ(saved("d_total_stage"), std::to_string(250 + climbs));
        EXPECT_EQ(game.getPlain("standin_score_TotalFloors"), Store::Value(250 + climbs));
        EXPECT_EQ(saved("k_qdq"), "0," + std::to_string(climbs));
    };
    // Seconds after the kill; the hero of the first weapon is at the top about 2.1 s after it.
    for (const double seconds : {0.0, 0.3, 1.0, 2.0}) {
        for (const Ending ending : {Ending::Close, Ending::Kill}) {
            SCOPED_TRACE(std::to_string(seconds) + (ending == Ending::Kill ? " s, killed" : " s"));
            placeAt(100, 5);
            weakenMonster();
            // All eight rounds need the state before the first climb. The round before leaves
            // record 102, total 252, the pet and the comic's flag.
            prepare({{"d_high_stage", "100"},
                     {"d_total_stage", "250"},
                     {"k_rs", "0,0,0,0,0"},
                     {"k_qdq", "0,0"}});
            game.setPlain("CLEAR_100", false);
            game.setPlain("standin_score_TotalFloors", 0); // a leaderboard keeps the best
            game.start();
            waitForKill();
            game.wait(seconds);
            // Without this a hero already at the top would let the round pass without testing an
            // end in mid-climb.
            ASSERT_TRUE(isClimbing());
            end(ending);
            game.start();
            EXPECT_TRUE(hasButton("cutscene_next.png"));
            expectClimbs(1);

            game.restart();
            EXPECT_FALSE(hasButton("cutscene_next.png"));
            expectClimbs(1);

            // The next climb brings its own floor alone, and an end at its top nothing more.
            placeAt(101, 5);
            weakenMonster();
            game.start();
            waitForKill();
            game.waitUntil(std::not_fn(isClimbing));
            end(ending);
            game.start();
            EXPECT_FALSE(hasButton("cutscene_next.png"));
            expectClimbs(2);
        }
    }
}

// Every climb adds to the total, here 200 to 201, but floor 70 is below the record of 80, so no
// score is sent for the highest floor.
TEST_F(BattleTest, OnlyAHigherFloorIsARecord)
{
    prepare({{"d_high_stage", "80"}, {"d_total_stage", "200"}});
    climbTo(70);
    EXPECT_EQ(saved("d_high_stage"), "80");
    EXPECT_EQ(game.getPlain("standin_score_TotalFloors"), Store::Value(201));
    EXPECT_EQ(game.getPlain("standin_score_HighestFloor"), std::nullopt);
}

TEST_F(BattleTest, AchievementsAskForTheirConditions)
{
    // The run that must unlock nothing goes first, since nothing here takes an unlocked
    // achievement back.
    for (const bool spartan : {false, true}) {
        placeAt(1, 1);
        prepare({{"k_gh", spartan ? "1" : "2"}, {"k_ij", spartan ? "0" : "1"}});
        climbTo(51);
        climbTo(100);
        EXPECT_EQ(hasUnlocked("Floor51WithFirstWeapon"), spartan);
        EXPECT_EQ(hasUnlocked("Floor100WithoutQuests"), spartan);
    }

    // Not even a critical blow of the first weapon takes 90 hit points.
    for (const bool oneBlow : {false, true}) {
        placeAt(200, 5);
        game.setPlain("k_wx3", std::string(oneBlow ? "1" : "90"));
        game.start();
        waitForKill();
        EXPECT_EQ(hasUnlocked("BossInOneBlow"), oneBlow);
    }
}

// The size goes to the base's constructor, so the game has this width from its start.
class WideBattleTest : public SceneTest {
protected:
    WideBattleTest() : SceneTest({.screenSize = {1000, 1334}}) {}
};

TEST_F(WideBattleTest, TheMapCoversTheScreenAsItScrolls)
{
    armHero();
    startAt(5, 1);
    for (int frame = 0; frame < 300; ++frame) {
        game.wait(1.0 / 60);
        // Both edges begin at their worst values, so a frame without tiles fails too.
        float left = 1000;
        float right = 0;
        for (const auto* tile : sprites("Assets/bg/")) {
            left = std::min(left, tile->worldBounds().left());
            right = std::max(right, tile->worldBounds().right());
        }
        ASSERT_TRUE(left <= 0 && right >= 1000) << "frame " << frame;
    }
}

} // namespace
