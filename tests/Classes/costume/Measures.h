// Readings of the running game, each of one thing that a costume may change. Where the scene, a row
// or a popup applies the effect, the reading plays the game up to it.
#pragma once

#include "Classes/rules/GameTypes.h"
#include "tools/playtest/Driver.h"

#include <functional>

namespace measure {

using Game = playtest::Driver&;
using Measure = std::function<double(Game)>;

// The battle. Every blow gets the same jitter.
double blow(Game game);
double criticalBonus(Game game); // as a share of an ordinary blow
double criticalChance(Game game);
double buffedChickBlow(Game game); // these two as shares of the buffed hero's
double buffedChickCriticalChance(Game game);
double monsterHp(Game game);
double walkSeconds(Game game); // from the first monster to the second

// What monsters pay.
double killGold(Game game);
double meanKillGold(Game game);
double keysFromNextFloor(Game game);

// Quests. The first two wait for a quest on auto to pay.
double questPay(Game game);
double questSeconds(Game game);
double meanLevelsPerPurchase(Game game);

// Prices.
double weaponPrice(Game game);
Measure artifactPrice(E_ARTIFACT artifact);

// The share that an artifact adds to the attack, to a quest's pay or to a monster's.
double attackArtifactShare(Game game);
double questArtifactShare(Game game);
double monsterArtifactShare(Game game);

// What a revival leaves the player with.
double revivalKeys(Game game);
double specialRevivalKeys(Game game);
double moveBoostAfterRevival(Game game);
Measure levelAfterSpecialRevival(E_ARTIFACT artifact);

// Rewards.
Measure attackBoostAfterVideo(std::string_view button);
double attendanceGems(Game game);

} // namespace measure
