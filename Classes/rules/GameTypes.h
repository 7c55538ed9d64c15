// The ids of the game's content. Saves hold these numbers, so they never change.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum E_QUEST : int {
    QUEST_NONE = 0,
    QUEST_FIRST = 1,
    QUEST_SECOND = 2,
    QUEST_GIRLFRIEND = 24,
    QUEST_LAST = 25,
};

enum E_EQUIP : int { EQUIP_FIRST = 1, EQUIP_LAST = 53 };

enum E_ARTIFACT : int {
    ARTIFACT_ATTACK = 1,
    ARTIFACT_CRITICAL_CHANCE,
    ARTIFACT_CRITICAL_DAMAGE,
    ARTIFACT_QUEST_GOLD,
    ARTIFACT_QUEST_TIME,
    ARTIFACT_DISCOUNT,
    ARTIFACT_ATTACK_SPEED,
    ARTIFACT_MONSTER_GOLD,
    ARTIFACT_GOLDEN_KEY,   // more keys from a revival
    ARTIFACT_KEY_RING,     // strengthens the golden key
    ARTIFACT_ELECTRIC_KEY, // a revival counts as one from a higher floor
};

// As the source of a hit, PET_NONE stands for the hero.
enum E_PET : int { PET_NONE = 0, PET_CHICK, PET_HAMSTER, PET_DRAGON, PET_PRINCESS, PET_PURIRING };

enum E_SHOP : int {
    SHOP_OFFER_WALL = 1,
    SHOP_GEM_VIDEO,
    SHOP_GOLD_VIDEO,
    SHOP_GOLD_SMALL,
    SHOP_GOLD_LARGE,
    SHOP_MOVE_BOOST,
    SHOP_COIN_BOOST,
    SHOP_ATTACK_BOOST,
};

enum E_CASH : int {
    CASH_NONE = 0,
    CASH_GEM_HANDFUL,
    CASH_GEM_POUCH,
    CASH_GEM_SACK,
    CASH_GEM_HEAP,
    CASH_GEM_CHEST,
    CASH_GEM_MINE,
    CASH_PACKAGE_BEGINNER,
    CASH_PACKAGE_INTERMEDIATE,
};

enum E_PACKAGE : int {
    PACKAGE_BEGINNER = CASH_PACKAGE_BEGINNER,
    PACKAGE_INTERMEDIATE = CASH_PACKAGE_INTERMEDIATE,
};

enum E_REWARD : int { REWARD_GEMS = 0, REWARD_MOVE_BOOST };

enum E_DAILY_QUEST : int { DAILY_QUEST_REVIVALS = 1, DAILY_QUEST_FLOORS };

enum E_COSTUME : int {
    COSTUME_HEAD = 1,
    COSTUME_BODY,
    COSTUME_CAPE,
    COSTUME_HAND,
    COSTUME_FOOT,
    COSTUME_JEWEL,
};

enum E_COSTUME_IDX : int { COSTUME_IDX_FIRST = 1, COSTUME_IDX_LAST = 12 };

enum E_GOODS : int { GOODS_GOLD = 1, GOODS_KEY, GOODS_GEM };

enum E_COMIC : int {
    COMIC_OPENING = 1,
    COMIC_CLEAR_100,
    COMIC_CLEAR_300,
    COMIC_CLEAR_600,
    COMIC_CLEAR_1000,
    COMIC_POWER_RING,
    COMIC_GOLD_EAGLE,
    COMIC_COSTUME_ROOM,
    COMIC_CLEAR_900,
    COMIC_CLEAR_1100,
    COMIC_CLEAR_300_NEW,
};

enum E_PRINCESS_BUFF : int { BUFF_NONE = 0, BUFF_ATTACK, BUFF_MOVE, BUFF_CRITICAL, BUFF_ALL };

// What the hero or a pet is doing.
enum E_HERO_STATE : int { HERO_NEW = 0, HERO_IDLE, HERO_MOVING, HERO_ATTACKING };

// How many there are of each. Ids run from 1 to the count.
inline constexpr int kQuestCount = QUEST_LAST;
inline constexpr int kEquipCount = EQUIP_LAST;
inline constexpr int kArtifactCount = ARTIFACT_ELECTRIC_KEY;
inline constexpr int kPetCount = PET_PURIRING;
inline constexpr int kShopCount = SHOP_ATTACK_BOOST;
inline constexpr int kCashCount = CASH_PACKAGE_INTERMEDIATE;
inline constexpr int kDailyQuestCount = DAILY_QUEST_FLOORS;
inline constexpr int kCostumePartCount = COSTUME_JEWEL;
inline constexpr int kCostumesPerPart = COSTUME_IDX_LAST;
inline constexpr int kComicCount = COMIC_CLEAR_300_NEW;

inline constexpr int kStepsPerFloor = 5;
inline constexpr int kFirstRevivalFloor = 100;
inline constexpr int kLastPrisonFloor = 1000; // above it lies hell
inline constexpr int kMaxQuestLevel = 900;
inline constexpr int kMaxEquipLevel = 5;
// Far above any floor that can be won; it only bounds what a damaged save can ask of the curves.
inline constexpr int kMaxFloor = 99'999;

template <typename Id, std::size_t Count>
constexpr std::array<Id, Count> idsFromOne()
{
    std::array<Id, Count> ids{};
    for (std::size_t i = 0; i < Count; ++i)
        ids[i] = static_cast<Id>(i + 1);
    return ids;
}

// Every id in order, for loops.
inline constexpr auto kAllQuests = idsFromOne<E_QUEST, kQuestCount>();
inline constexpr auto kAllEquips = idsFromOne<E_EQUIP, kEquipCount>();
inline constexpr auto kAllArtifacts = idsFromOne<E_ARTIFACT, kArtifactCount>();
inline constexpr auto kAllPets = idsFromOne<E_PET, kPetCount>();
inline constexpr auto kAllShopItems = idsFromOne<E_SHOP, kShopCount>();
inline constexpr auto kAllDailyQuests = idsFromOne<E_DAILY_QUEST, kDailyQuestCount>();
inline constexpr auto kAllCostumeParts = idsFromOne<E_COSTUME, kCostumePartCount>();
inline constexpr auto kAllCostumeNumbers = idsFromOne<E_COSTUME_IDX, kCostumesPerPart>();
inline constexpr auto kAllComics = idsFromOne<E_COMIC, kComicCount>();

// The key of a comic's "seen" flag in the store.
constexpr std::string_view comicKey(E_COMIC comic)
{
    constexpr std::array<std::string_view, kComicCount> kKeys = {
        "comic",      "CLEAR_100",    "CLEAR_300", "CLEAR_600",    "CLEAR_1000",     "POWER_RING",
        "GOLD_EAGLE", "COSTUME_ROOM", "CLEAR_900", "CLEAR_1100-2", "CLEAR_300_NEW_2"};
    return kKeys[comic - 1];
}
