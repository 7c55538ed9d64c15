/*
 * Takes the readings that the costume tests compare, either straight from the player's data and
 * the rows of the scene or by playing on until the effect has shown. Each one expects a started
 * game whose save brings about the situation to be measured. Several change that game for good, by
 * reviving, buffing or resetting an artifact, so a driver serves for one reading.
 */
#include "tests/Classes/costume/Measures.h"

#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellEquip.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/rules/GameData.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

namespace measure {
namespace {

constexpr int kSamples = 4000; // of what is left to chance

HelloWorld& scene()
{
    return *HelloWorld::getInstance();
}

// Seeding anew before each blow gives the same jitter each time, so it cancels out when two blows
// are divided.
double damage(bool critical, bool isHero)
{
    engine::seedRandom(1);
    return std::stod(userInfo().getAttackDamage(critical, isHero));
}

// Takes the first change of gold, whatever its source. The save decides whether that is a quest or
// a kill.
double nextGoldPaid(Game game)
{
    const std::string before = userInfo().getGold();
    game.waitUntil([&] { return userInfo().getGold() != before; });
    return std::stod(userInfo().getGold()) - std::stod(before);
}

// In steps much finer than a frame.
double secondsWhile(Game game, const std::function<bool()>& lasts)
{
    constexpr float kStep = 0.001f;
    double seconds = 0;
    // Gives up after ten seconds of play, so a state that does not end cannot hang the test.
    for (; lasts() && seconds < 10; seconds += kStep)
        game.engine().step(kStep);
    return seconds;
}

// Reads once with the artifact and once at level 0: 300 against 200 is a share of 0.5. The
// artifact stays at 0 afterwards.
double shareOf(E_ARTIFACT artifact, const std::function<double()>& read)
{
    const double raised = read();
    userInfo().setArtifactLevel(artifact, 0, false);
    return raised / read() - 1;
}

// Floor 1 is the sign that the revival is done, so the game has to start higher up, or the wait
// ends at once.
void revive(Game game, bool special)
{
    game.tap("PRESTIGE");
    game.tap(special ? "popup_prestige_special.png" : "popup_prestige_normal.png");
    game.waitUntil([] { return userInfo().getFloor() == 1; });
}

} // namespace

double blow(Game /*game*/)
{
    return damage(false, true);
}

// Takes the ordinary blow off, so a critical of 75 against 50 reads 0.5 and a costume that doubles
// the bonus reads 1.
double criticalBonus(Game /*game*/)
{
    return damage(true, true) / damage(false, true) - 1;
}

double criticalChance(Game /*game*/)
{
    return userInfo().getCriticalRatePercent(true);
}

double buffedChickBlow(Game /*game*/)
{
    scene().hero->onPrincessBuff(BUFF_ATTACK, 1);
    return damage(false, false) / damage(false, true);
}

double buffedChickCriticalChance(Game game)
{
    scene().hero->onPrincessBuff(BUFF_CRITICAL, 1);
    return userInfo().getCriticalRatePercent(false) / criticalChance(game);
}

double monsterHp(Game /*game*/)
{
    return std::stod(scene().monster->hp);
}

double walkSeconds(Game game)
{
    const auto walks = [] { return scene().hero->heroState == HERO_MOVING; };
    game.waitUntil([] { return userInfo().getFloorCount() == 2; });
    // Skips what is left of the stand before the walk, so that the whole walk is timed.
    secondsWhile(game, std::not_fn(walks));
    return secondsWhile(game, walks);
}

double killGold(Game game)
{
    return nextGoldPaid(game);
}

// Draws the pay of a kill directly, without fighting, and averages out the luck.
double meanKillGold(Game /*game*/)
{
    double sum = 0;
    for (int kill = 0; kill < kSamples; ++kill)
        sum += std::stod(GameData::GetMonsterEarnMoney());
    return sum / kSamples;
}

double keysFromNextFloor(Game game)
{
    const int floor = userInfo().getFloor();
    game.waitUntil([floor] { return userInfo().getFloor() > floor; });
    // The whole stock of keys and not the gain, so the save has to start without them.
    return static_cast<double>(userInfo().getKey());
}

double questPay(Game game)
{
    return nextGoldPaid(game);
}

double questSeconds(Game game)
{
    // Lets one payment pass first; the time to the next is then a full run.
    nextGoldPaid(game);
    const std::string gold = userInfo().getGold();
    return secondsWhile(game, [&] { return userInfo().getGold() == gold; });
}

double meanLevelsPerPurchase(Game /*game*/)
{
    ModelCell::CellQuest& row = *scene().questCells.front();
    double levels = 0;
    for (int purchase = 0; purchase < kSamples; ++purchase) {
        // Puts the row back to level 1 before each purchase, so what is counted is one level plus
        // the lucky extra ones.
        row.level = 1;
        row.onUpgrade();
        levels += userInfo().getQuestLevel(QUEST_FIRST) - 1;
    }
    return levels / kSamples;
}

double weaponPrice(Game /*game*/)
{
    return std::stod(scene().rowOf(userInfo().getEquip())->upgradeMoney);
}

// Returns a measure bound to one artifact; the price is read when it is called with the game
// running.
Measure artifactPrice(E_ARTIFACT artifact)
{
    return [artifact](Game) { return scene().rowOf(artifact)->price(); };
}

double attackArtifactShare(Game /*game*/)
{
    return shareOf(ARTIFACT_ATTACK, [] { return damage(false, true); });
}

double questArtifactShare(Game game)
{
    return shareOf(ARTIFACT_QUEST_GOLD, [&] { return questPay(game); });
}

double monsterArtifactShare(Game game)
{
    return shareOf(ARTIFACT_MONSTER_GOLD, [&] { return killGold(game); });
}

double revivalKeys(Game game)
{
    revive(game, false);
    return static_cast<double>(userInfo().getKey());
}

double specialRevivalKeys(Game game)
{
    revive(game, true);
    return static_cast<double>(userInfo().getKey());
}

double moveBoostAfterRevival(Game game)
{
    revive(game, false);
    return static_cast<double>(userInfo().getTimeMoveBonus());
}

Measure levelAfterSpecialRevival(E_ARTIFACT artifact)
{
    return [artifact](Game game) {
        revive(game, true);
        return userInfo().getArtifactLevel(artifact);
    };
}

// The measure keeps a view of the name, so the text has to outlive it, as a string literal does.
Measure attackBoostAfterVideo(std::string_view button)
{
    return [button](Game game) {
        game.wait(1.5); // the video buttons wake with their rows' first tick
        game.tap(button);
        game.tap("STANDIN_OK");
        game.wait(0.1);
        game.tap("popup_btn_ok.png");
        return static_cast<double>(userInfo().getTimeAttackBonus());
    };
}

double attendanceGems(Game game)
{
    game.tap("MENU");
    game.tap("ATTEND");
    // Ends at once if there are gems already, so the save has to start with none.
    game.waitUntil([] { return userInfo().getGem() > 0; });
    return static_cast<double>(userInfo().getGem());
}

} // namespace measure
