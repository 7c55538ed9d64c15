// Everything that the game keeps in the key-value store, as in `StoreKey::kMusicOn.get()` or
// `StoreKey::kSaveVersion.setInt(3)`. Old saves must load, so no key or text form ever changes.
#pragma once

#include "Classes/rules/GameTypes.h"
#include "Classes/rules/StoredValue.h"

#include <span>
#include <string>
#include <string_view>

namespace StoreKey {

// The player's state. Lists are numbers joined by ",".
inline constexpr EncipheredValue kGold{"k_ab"};
inline constexpr EncipheredValue kKeys{"k_bc"};
inline constexpr EncipheredValue kGems{"k_cd"};
inline constexpr EncipheredValue kFloor{"k_de"};
inline constexpr EncipheredValue kFloorStep{"k_ef"};
inline constexpr EncipheredValue kArtifactLevels{"k_fg"};
inline constexpr EncipheredValue kEquip{"k_gh"};
inline constexpr EncipheredValue kEquipLevel{"k_hi"};
inline constexpr EncipheredValue kQuestLevels{"k_ij"};
inline constexpr EncipheredValue kQuestAuto{"k_jk"};
inline constexpr EncipheredValue kQuestTimes{"k_kl"};
inline constexpr EncipheredValue kPetLevels{"k_rs"};
inline constexpr EncipheredValue kCostumesOwned{"k_opq"};
inline constexpr EncipheredValue kCostumesWorn{"k_rst"};
inline constexpr EncipheredValue kDailyQuestProgress{"k_qdq"};
inline constexpr EncipheredValue kReviveSpecial{"k_bq"};

// The first quest takes a second, so its time is not kept.
inline constexpr auto kQuestsWithStoredTime = std::span(kAllQuests).subspan<1>();

// Seconds left of boosts and cooldowns, and the time stamp that the time away is measured from.
inline constexpr EncipheredValue kAttackBoost{"k_lm"};
inline constexpr EncipheredValue kCoinBoost{"k_mn"};
inline constexpr EncipheredValue kMoveBoost{"k_pq"};
inline constexpr EncipheredValue kGoldVideoCooldown{"k_no"};
inline constexpr EncipheredValue kGemVideoCooldown{"k_mno"};
inline constexpr EncipheredValue kSavedAt{"k_op"};

// The capped buffs.
inline constexpr EncipheredValue kRevivalAttackBuff{"k_az"};
inline constexpr EncipheredValue kRevivalQuestBuff{"k_ay"};
inline constexpr EncipheredValue kEnchantRevivalAttackBuff{"k_ax"};
inline constexpr EncipheredValue kDragonBuff{"k_aq"};
inline constexpr EncipheredValue kHellBuff{"k_aw"};
inline constexpr EncipheredValue kHitBuff{"k_av"};

// The records of all lives; Records.h reads them.
inline constexpr EncipheredValue kHighestFloor{"d_high_stage"};
inline constexpr EncipheredValue kTotalFloors{"d_total_stage"};
inline constexpr EncipheredValue kLifeNumber{"d_revival"};

// Online features.
inline constexpr EncipheredValue kUsedCoupons{"k_qr"};   // codes in capitals, joined by ","
inline constexpr EncipheredValue kSaveVersion{"k_jkl"};  // of the cloud save, as the server counts
inline constexpr EncipheredValue kOwedRewards{"k_owed"}; // paid for, and not yet taken

// The fight in progress. Hit points of "0" ask for a fresh monster.
inline constexpr PlainText kMonsterHp{"k_wx3", "0"};
inline constexpr PlainFlag kMonsterWasHit{"k_yz"};
// The floor that the stairs lead to, from the kill that opens them until what reaching that floor
// brings is paid; empty meanwhile. A climb that a close cuts short is finished by the next start.
inline constexpr EncipheredValue kClimbingTo{"k_climb"};
// Set once the records of that floor are kept ahead of what it shows, as by a revival during the
// climb, which takes away the quests and the weapon that its achievements ask about.
inline constexpr PlainFlag kClimbRecorded{"k_climb_rec"};

// Settings.
inline constexpr PlainFlag kMusicOn{"DATA_BGM", true};
inline constexpr PlainFlag kEffectsOn{"DATA_EFFECT", true};
inline constexpr PlainFlag kBatterySaver{"BATTERY"};
inline constexpr PlainFlag kSpeechBubble{"speech_bubble", true};

// The package offers: 5 once bought, and the day of the month on which each last opened by itself.
inline constexpr PlainInt kBeginnerPackage{"package"};
inline constexpr PlainInt kIntermediatePackage{"package2"};
inline constexpr PlainInt kBeginnerOfferDay{"pack_1"};
inline constexpr PlainInt kIntermediateOfferDay{"pack_2"};

// The version of the save's format, and the mark of a save migrated from an older one.
inline constexpr PlainInt kFormatVersion{"version"};
inline constexpr PlainFlag kMigrated{"re100"};

// What the player has been shown.
inline constexpr PlainInt kTutorialStep{"tuto1", 1};
inline constexpr PlainFlag kPictureTutorialSeen{"tutorial"};

constexpr PlainFlag comicSeen(E_COMIC comic)
{
    return {comicKey(comic)};
}

// The key of the flag that says that this version's update notice has been read.
inline std::string updateNoticeKey(std::string_view gameVersion)
{
    return std::string("update").append(gameVersion);
}

} // namespace StoreKey
