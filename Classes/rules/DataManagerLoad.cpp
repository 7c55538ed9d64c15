/*
 * Rebuilds the player's record from the enciphered texts of the store. Single values go through
 * `loadNumber` and lists through `loadList`, which pair a value with its id by position, so the id
 * lists must be the ones used for saving. The numbers are clamped before they reach the record's
 * setters. `loadAllData` first restores what the player owns, then works out the time away once
 * and applies it to the cooldowns and quest runs, which depend on the pets and quest levels
 * already loaded.
 */
#include "Classes/OruUtils.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/rules/TimeStamp.h"
#include "Classes/rules/UserInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using Model::UserInfo;

namespace {

// The hamster runs one quest every so often, for up to three hours away.
constexpr int kSecondsPerAwayRun = 20;
// At 20 seconds a run, three hours come to at most 540 runs.
constexpr int kMaxAwaySeconds = 3 * 60 * 60;

int numberIn(std::string_view text, int lowest, int highest)
{
    return std::clamp(OruUtils::toInt(text), lowest, highest);
}

// A text that doesn't start with a number leaves the 0 in place. `from_chars` also accepts "inf"
// and "nan", which would spoil later arithmetic, so those become 0 too.
double secondsIn(std::string_view text)
{
    double seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return std::isfinite(seconds) ? seconds : 0;
}

// An absent value is not applied, and neither are the entries that a short list lacks.
template <typename Apply>
void loadNumber(EncipheredValue stored, int lowest, int highest, Apply apply)
{
    if (const auto text = stored.find())
        apply(numberIn(*text, lowest, highest));
}

// Entries beyond the last id are ignored, so a list that is too long does no harm to the record's
// bounds.
template <typename Ids, typename Apply>
void loadList(EncipheredValue stored, const Ids& ids, Apply apply)
{
    const auto entries = OruUtils::split(stored.getText());
    for (std::size_t i = 0; i < std::min(entries.size(), ids.size()); ++i)
        apply(ids[i], entries[i]);
}

// Leading zeros are dropped: "0012" is restored as "12", and "0" as an empty text, because `erase`
// then takes the whole string. A text that isn't all digits leaves the record's gold as it was.
void loadGold(UserInfo& player)
{
    std::string gold = StoreKey::kGold.getText();
    if (OruUtils::isDigits(gold))
        player.restoreGold(gold.erase(0, gold.find_first_not_of('0')));
}

void loadCostumes(UserInfo& player)
{
    // The flags are stored as one flat list with the parts running fastest. With n parts, entry i
    // belongs to number i / n and part i % n, counted from 0. `saveCostume` nests its lists in the
    // same order, and the two must change together.
    std::vector<bool*> ownedFlags;
    for (const E_COSTUME_IDX number : kAllCostumeNumbers) {
        for (const E_COSTUME part : kAllCostumeParts)
            ownedFlags.push_back(&player.costumeHave[number][part]);
    }
    loadList(StoreKey::kCostumesOwned, ownedFlags,
             [](bool* owned, std::string_view entry) { *owned = OruUtils::toInt(entry) != 0; });
    // What is worn is clamped to a real costume number, but isn't checked against the owned flags.
    loadList(StoreKey::kCostumesWorn, kAllCostumeParts, [&](E_COSTUME id, std::string_view entry) {
        player.costumeCurrentEquip[id] = numberIn(entry, COSTUME_IDX_FIRST, COSTUME_IDX_LAST);
    });
}

void loadFight(UserInfo& player)
{
    loadNumber(StoreKey::kFloorStep, 1, kStepsPerFloor,
               [&](int step) { player.setFloorCount(step, false); });
    // The monster reads its hit points for itself, and must find a number.
    if (!OruUtils::isDigits(StoreKey::kMonsterHp.get()))
        StoreKey::kMonsterHp.set(StoreKey::kMonsterHp.fallback);
}

int highestLevelOf(E_ARTIFACT artifact)
{
    // Special revivals go on raising these four after their last level on sale.
    constexpr int kHighestRaisedLevel = 999'999;
    const bool raised = artifact == ARTIFACT_ATTACK || artifact == ARTIFACT_CRITICAL_DAMAGE ||
                        artifact == ARTIFACT_QUEST_GOLD || artifact == ARTIFACT_MONSTER_GOLD;
    return raised ? kHighestRaisedLevel : GameData::GetArtifactMaxLevel(artifact);
}

// Ownership isn't stored by itself: a level above 0 means that the pet or artifact is owned.
void loadPetsAndArtifacts(UserInfo& player)
{
    loadList(StoreKey::kPetLevels, kAllPets, [&](E_PET id, std::string_view entry) {
        const int level = numberIn(entry, 0, GameData::GetPetMaxLevel(id));
        player.setPet(id, level > 0, false);
        player.setPetLevel(id, level, false);
    });
    loadList(StoreKey::kArtifactLevels, kAllArtifacts, [&](E_ARTIFACT id, std::string_view entry) {
        const int level = numberIn(entry, 0, highestLevelOf(id));
        player.setArtifact(id, level > 0, false);
        player.setArtifactLevel(id, level, false);
    });
}

void loadWeapon(UserInfo& player)
{
    loadNumber(StoreKey::kEquip, EQUIP_FIRST, EQUIP_LAST,
               [&](int equip) { player.setEquip(static_cast<E_EQUIP>(equip), false); });
    loadNumber(StoreKey::kEquipLevel, 1, kMaxEquipLevel,
               [&](int level) { player.setEquipLevel(level, false); });
}

void loadQuests(UserInfo& player)
{
    loadList(StoreKey::kQuestLevels, kAllQuests, [&](E_QUEST id, std::string_view entry) {
        const int level = numberIn(entry, 0, kMaxQuestLevel);
        player.setQuest(id, level > 0);
        player.setQuestLevel(id, level, false);
    });
    // The range starts at `QUEST_NONE`, so that having no automatic quest is also a valid value.
    loadNumber(StoreKey::kQuestAuto, QUEST_NONE, QUEST_LAST,
               [&](int quest) { player.setQuestAuto(static_cast<E_QUEST>(quest), false); });
}

void loadTimers(UserInfo& player, int secondsAway)
{
    // `spent` is both the lower bound and what is taken off, so the result can't fall below 0.
    // With 250 seconds spent, a stored 600 gives 350, while a stored 100 is first raised to 250
    // and gives 0.
    const auto load = [&](EncipheredValue stored, auto add, int spent) {
        loadNumber(stored, spent, std::numeric_limits<int>::max(),
                   [&](int seconds) { (player.*add)(seconds - spent, false); });
    };
    // Boosts wait for the player; cooldowns run on.
    load(StoreKey::kAttackBoost, &UserInfo::setTimeAttackBonus, 0);
    load(StoreKey::kCoinBoost, &UserInfo::setTimeCoinBonus, 0);
    load(StoreKey::kMoveBoost, &UserInfo::setTimeMoveBonus, 0);
    load(StoreKey::kGoldVideoCooldown, &UserInfo::setTimeFreeBonus, secondsAway);
    load(StoreKey::kGemVideoCooldown, &UserInfo::setTimeVungleBonus, secondsAway);
}

void loadQuestRuns(UserInfo& player, int secondsAway)
{
    // Needs the pets to be loaded. An hour away gives 3600 / 20 = 180 runs, and a part of a run
    // doesn't count.
    if (secondsAway > 0 && player.getPet(PET_HAMSTER))
        player.backgroundQuestCount = std::min(secondsAway, kMaxAwaySeconds) / kSecondsPerAwayRun;

    loadList(StoreKey::kQuestTimes, StoreKey::kQuestsWithStoredTime,
             [&](E_QUEST id, std::string_view entry) {
                 double seconds = secondsIn(entry);
                 // Time passes only for quests that have been bought: 90 seconds less 60 away
                 // leave 30, and less 200 they leave 0. A quest at level 0 keeps its stored time,
                 // which is that of a whole run.
                 if (player.getQuestLevel(id) > 0 && seconds > 0)
                     seconds = std::max(seconds - secondsAway, 0.0);
                 player.setQuestTime(id, seconds, false);
             });
}

void loadCounters(UserInfo& player)
{
    // Progress has no upper bound here; only negative values are raised to 0.
    loadList(StoreKey::kDailyQuestProgress, kAllDailyQuests,
             [&](E_DAILY_QUEST id, std::string_view entry) {
                 player.setDailyQuestProgress(id, std::max(OruUtils::toInt(entry), 0), false);
             });
    loadNumber(StoreKey::kReviveSpecial, 0, 1,
               [&](int flag) { player.setReviveSpecial(flag, false); });
    loadNumber(StoreKey::kHitBuff, 0, UserInfo::kHitBuffCap,
               [&](int value) { player.setHitBuff(value, false); });
    loadNumber(StoreKey::kHellBuff, 0, UserInfo::kHellBuffCap,
               [&](int value) { player.setHellBuff(value, false); });
}

} // namespace

void DataManager::loadAllData()
{
    UserInfo& player = *UserInfo::getInstance();
    loadGold(player);
    loadCostumes(player);
    loadFight(player);
    loadPetsAndArtifacts(player);
    loadWeapon(player);
    loadQuests(player);

    // Read once, so that cooldowns and quest runs lose the same time.
    const int secondsAway = TimeStamp::secondsSince(StoreKey::kSavedAt.getText());
    loadTimers(player, secondsAway);
    loadQuestRuns(player, secondsAway);
    loadCounters(player);
}
