// The costumes that do something, named after what they do. An effect holds as soon as its costume
// is owned, worn or not: ask `UserInfo::owns`. Outfits 1, 6 and 7 are only for looks.
#pragma once

#include "Classes/rules/GameTypes.h"

// What the effects below mean by low and high floors.
inline constexpr int kLastLowFloor = 500;
inline constexpr int kFirstHighFloor = 700;

inline constexpr int kCostumeCodeBase = 100;

constexpr int costumeCode(E_COSTUME part, int number)
{
    return part * kCostumeCodeBase + number;
}

enum class Costume : int {
    MoreRevivalKeysOnLowFloors = costumeCode(COSTUME_HEAD, 2), // +30 % up to floor 500
    StrongerCriticals = costumeCode(COSTUME_HEAD, 3),          // the critical bonus x 1.5
    CheaperWeapons = costumeCode(COSTUME_HEAD, 4),             // -30 %
    MoreRevivalKeys = costumeCode(COSTUME_HEAD, 5),            // +25 %
    MoreSpecialRevivalKeys = costumeCode(COSTUME_HEAD, 8),     // +30 %
    ChickSharesPrincessBuff = costumeCode(COSTUME_HEAD, 9),
    FreeQuestLevels = costumeCode(COSTUME_HEAD, 10),           // 4 more, one purchase in five
    AttackAfterSpecialRevival = costumeCode(COSTUME_HEAD, 11), // x 3
    AttackPerGoldDigit = costumeCode(COSTUME_HEAD, 12),        // +10 % each

    AttackOnLowFloors = costumeCode(COSTUME_BODY, 2), // +50 % up to floor 500
    FasterWalkBody = costumeCode(COSTUME_BODY, 3),    // walking time x 0.9
    MoreAutoQuestGold = costumeCode(COSTUME_BODY, 4), // +50 %
    DoublesAttackBody = costumeCode(COSTUME_BODY, 5),
    MoreRevivalKeysOnHighFloors = costumeCode(COSTUME_BODY, 8),      // +30 % from floor 700
    AttackPerGirlfriendLevel = costumeCode(COSTUME_BODY, 9),         // +2 % a level of quest 24
    SpecialRevivalRaisesMonsterGold = costumeCode(COSTUME_BODY, 10), // that artifact, 15 levels
    AttackInHell = costumeCode(COSTUME_BODY, 11),                    // x 3 above floor 1000
    AttackPerKeyDigit = costumeCode(COSTUME_BODY, 12),               // +30 % each

    WeakerMonstersOnLowFloors = costumeCode(COSTUME_CAPE, 2), // -30 % hit points up to floor 500
    MoreCriticalChance = costumeCode(COSTUME_CAPE, 3),        // +15 points
    MoreMonsterGold = costumeCode(COSTUME_CAPE, 4),           // +70 %
    HalvesMonsterHp = costumeCode(COSTUME_CAPE, 5),
    AttackPerGoldenKeyLevel = costumeCode(COSTUME_CAPE, 8),             // +4 % each
    StrongerQuestGoldArtifact = costumeCode(COSTUME_CAPE, 9),           // its effect x 2.5
    SpecialRevivalRaisesCriticalDamage = costumeCode(COSTUME_CAPE, 10), // that artifact, 15 levels
    AttackUnderAllBoosts = costumeCode(COSTUME_CAPE, 11),               // x 3.5
    AttackPerGemDigit = costumeCode(COSTUME_CAPE, 12),                  // +40 % each

    TriplesBossKeys = costumeCode(COSTUME_HAND, 2),
    StrongerAttackArtifact = costumeCode(COSTUME_HAND, 3),     // its effect +30 %
    LuckyMonsterGold = costumeCode(COSTUME_HAND, 4),           // x 3, one kill in ten
    AttackPerTenFloors = costumeCode(COSTUME_HAND, 5),         // +2 % each, the hero only
    SpecialRevivalRaisesAttack = costumeCode(COSTUME_HAND, 8), // that artifact, 20 levels
    MonsterGoldWithFirstWeapon = costumeCode(COSTUME_HAND, 9), // x 5
    CheaperArtifacts = costumeCode(COSTUME_HAND, 10),          // -10 % of those sold for keys
    MoreAttendanceGems = costumeCode(COSTUME_HAND, 11),        // +10 %
    AttackPerHandCostume = costumeCode(COSTUME_HAND, 12),      // +10 % each

    MoveBoostOnRevival = costumeCode(COSTUME_FOOT, 2), // 60 seconds
    FasterWalkFoot = costumeCode(COSTUME_FOOT, 3),     // walking time x 0.9
    ShorterQuests = costumeCode(COSTUME_FOOT, 4),      // -20 %
    DoublesAttackFoot = costumeCode(COSTUME_FOOT, 5),
    SpecialRevivalRaisesQuestGold = costumeCode(COSTUME_FOOT, 8), // that artifact, 15 levels
    AttackUnderMoveBoost = costumeCode(COSTUME_FOOT, 9),          // x 3
    FasterMoveBoost = costumeCode(COSTUME_FOOT, 10),              // walking time x 0.85
    FasterWalkAfterOneKill = costumeCode(COSTUME_FOOT, 11),       // walking time x 0.8
    AttackPerFootCostume = costumeCode(COSTUME_FOOT, 12),         // +10 % each

    StrongerAttackBoost = costumeCode(COSTUME_JEWEL, 2),       // x 10 in place of x 6
    MonsterGoldUnderMoveBoost = costumeCode(COSTUME_JEWEL, 3), // that artifact's effect x 2
    StrongerCoinBoost = costumeCode(COSTUME_JEWEL, 4),         // x 5 in place of x 3
    AttackBoostFromVideos = costumeCode(COSTUME_JEWEL, 5),     // 60 seconds
};

constexpr E_COSTUME partOf(Costume costume)
{
    return static_cast<E_COSTUME>(static_cast<int>(costume) / kCostumeCodeBase);
}

constexpr E_COSTUME_IDX numberOf(Costume costume)
{
    return static_cast<E_COSTUME_IDX>(static_cast<int>(costume) % kCostumeCodeBase);
}
