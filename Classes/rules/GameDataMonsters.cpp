/*
 * Works out the hit points of tower and dungeon monsters, the gold of a kill and the keys of a
 * dungeon stage. Hit points and gold are decimal text handled by OruUtils, as they outgrow the
 * integer types. The player's costumes and artifacts are read from UserInfo at each call, while
 * the tower's hit points are cached for the current floor.
 */
#include "Classes/OruUtils.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/UserInfo.h"
#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using Model::UserInfo;

namespace {

// Hit points grow by one factor a floor, which eases with every block of floors up to the last.
constexpr std::string_view kBaseHp = "500";
constexpr int kFloorsPerBlock = 100;
constexpr std::array kTowerGrowth = {1.15, 1.10, 1.08, 1.07, 1.07, 1.05};
constexpr std::array kDungeonGrowth = {1.10, 1.08, 1.06, 1.05};

constexpr std::string_view kMinKillGold = "30";
constexpr int kLuckyKillOdds = 10;
constexpr int kLuckyKillFactor = 3;
constexpr int kMoreMonsterGoldTenths = 7;
constexpr int kFirstWeaponFactor = 5;

constexpr int kStagesPerKeyStep = 20;
constexpr std::array kDungeonKeys = {20,   36,   65,   117,  210,   378,   680,   1224,
                                     2204, 3526, 5642, 8463, 10156, 10968, 11517, 11862};
constexpr int kDungeonKeyPercentPerStep = 3;

// Multiplies the base by one power for each block of floors. Floor 250 takes 99 floors at 1.15,
// 100 at 1.10 and 50 at 1.08 on the tower's curve. Blocks past the end of growth reuse its last
// factor, and a floor of 0 or less gives the plain base.
std::string hitPointsAt(int floor, std::span<const double> growth)
{
    std::string hp(kBaseHp);
    int floorsLeft = std::min(floor, kMaxFloor);
    for (std::size_t block = 0; floorsLeft > 0; ++block, floorsLeft -= kFloorsPerBlock) {
        // The first block grows one floor less, so floors 99 and 100 are alike.
        const int floors = std::min(floorsLeft, block == 0 ? kFloorsPerBlock - 1 : kFloorsPerBlock);
        const double factor = std::pow(growth[std::min(block, growth.size() - 1)], floors);
        hp = OruUtils::percentOf(hp, static_cast<std::int64_t>(factor * 100));
    }
    return hp;
}

// A tenth of the income per second, raised by the artifact.
std::string baseKillGold(const UserInfo& player)
{
    auto bonus = static_cast<std::int64_t>(player.getMonsterBonusRate());
    if (player.getTimeMoveBonus() > 0 && player.owns(Costume::MonsterGoldUnderMoveBoost))
        bonus *= 2;
    const std::string income = player.getSecondEarnGold(false, true);
    // The raise comes before the digit is dropped, which keeps precision: 1995 with 50 percent
    // becomes 2992 and then 299, whereas dropping first would give 199 and then 298.
    const std::string gold = OruUtils::dropDigits(OruUtils::plusPercent(income, bonus), 1);
    return OruUtils::compareStr(gold, kMinKillGold) ? gold : std::string(kMinKillGold);
}

} // namespace

std::string GameData::GetMonsterHp()
{
    // The five monsters of a floor share one answer.
    static int knownFloor = 0;
    static std::string knownHp;
    const int floor = UserInfo::getInstance()->getFloor();
    if (floor != knownFloor) {
        knownFloor = floor;
        knownHp = hitPointsAt(floor, kTowerGrowth);
    }
    return knownHp;
}

// The bonuses compound in this order. Leaving the coin boost aside, 100 gold becomes 300 by a
// lucky kill, 510 by the seven tenths and 2550 by the first weapon. The lucky draw is made anew at
// each call, so two calls for one kill can differ.
std::string GameData::GetMonsterEarnMoney()
{
    const UserInfo& player = *UserInfo::getInstance();
    std::string gold = baseKillGold(player);
    if (player.owns(Costume::LuckyMonsterGold) && engine::randomInt(1, kLuckyKillOdds) == 1)
        gold = OruUtils::times(gold, kLuckyKillFactor);
    gold = Economy::withCoinBoost(gold);
    if (player.owns(Costume::MoreMonsterGold))
        gold = OruUtils::bigAddNum(gold, Economy::tenthsOf(gold, kMoreMonsterGoldTenths));
    if (player.owns(Costume::MonsterGoldWithFirstWeapon) && player.getEquip() == EQUIP_FIRST)
        gold = OruUtils::times(gold, kFirstWeaponFactor);
    return gold;
}

std::string GameData::GetMonsterHpDungeon(int stage)
{
    return hitPointsAt(stage, kDungeonGrowth);
}

std::string GameData::GetDungeonEarnKey(int stage)
{
    // Stages 1 to 20 are step 0 and stage 21 begins step 1. The clamp keeps a negative stage from
    // wrapping into a huge unsigned step, and bounds the loop below.
    const auto step =
        static_cast<std::size_t>((std::clamp(stage, 1, kMaxFloor) - 1) / kStagesPerKeyStep);
    std::string keys = std::to_string(kDungeonKeys[std::min(step, kDungeonKeys.size() - 1)]);
    // The table ends with step 15, stages 301 to 320. Each later step adds 3 percent to the one
    // before, so stage 321 gets one such rise.
    for (std::size_t beyond = kDungeonKeys.size(); beyond <= step; ++beyond)
        keys = OruUtils::plusPercent(keys, kDungeonKeyPercentPerStep);

    const double bonus = UserInfo::getInstance()->getArtifactEffect(ARTIFACT_GOLDEN_KEY);
    return OruUtils::plusPercent(keys, static_cast<std::int64_t>(bonus));
}
