/*
 * Holds the player's progress in one object made on demand, most of it in memory, with keys, gems
 * and the floor read from the store at each call. A typical setter changes its value, calls the
 * listener if it has one, then has `DataManager` write when `save` is set, so a listener already
 * sees the new value. The constructor makes a new game and reads a single setting; the rest of a
 * saved game comes from outside, and setters that add then build on the reset values.
 */
#include "Classes/rules/UserInfo.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Saturating.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Model {
namespace {

constexpr std::string_view kStartingGold = "10";
constexpr int kHitsPerHitBuff = 50;

std::unique_ptr<UserInfo> instance;

// Calls a copy, so that a callback may replace itself.
void notify(const std::function<void()>& callback)
{
    if (const auto copy = callback)
        copy();
}

} // namespace

UserInfo* UserInfo::getInstance()
{
    // The pointer is set only after the constructor returns, so a call from inside the constructor
    // would start building another instance, without end.
    if (!instance)
        instance = std::make_unique<UserInfo>();
    return instance.get();
}

void UserInfo::destroyInstance()
{
    // The callbacks and the hit count go with the object, so listeners have to be set again on the
    // next one.
    instance.reset();
}

// There is no instance yet, so nothing called from here may ask for one.
UserInfo::UserInfo()
{
    resetEveryThing();
    loadLocalData();
}

void UserInfo::resetEveryThing()
{
    costumeCoin_ = "0";
    timeAttackBonus_ = timeCoinBonus_ = timeMoveBonus_ = timeFreeBonus_ = timeVungleBonus_ = 0;
    artifactOwned_ = {};
    artifactLevel_ = {};
    petOwned_ = {};
    petLevel_ = {};

    costumeHave = {};
    // The first costume of each part is owned as well as worn, so the counts of owned costumes
    // start at 1 and not 0.
    for (const E_COSTUME part : kAllCostumeParts)
        costumeHave[COSTUME_IDX_FIRST][part] = true;
    costumeCurrentEquip.fill(COSTUME_IDX_FIRST);

    resetDailyQuest(true);
    resetPrestige();
}

void UserInfo::resetPrestige()
{
    // Assigned directly, here and below: no callback runs and nothing reaches the store, so screen
    // and save keep the old life until the caller updates them.
    gold_ = kStartingGold;
    floorCount_ = 1;
    equip_ = EQUIP_FIRST;
    equipLevel_ = 1;

    questUnlocked_ = {};
    questLevel_ = {};
    questAuto_ = QUEST_NONE;
    for (const E_QUEST quest : kAllQuests)
        questTime_[quest] = GameData::GetQuestSpendTime(quest, true);
}

void UserInfo::loadLocalData()
{
    speechBubble_ = StoreKey::kSpeechBubble.get();
}

void UserInfo::setGold(std::string_view delta, bool save)
{
    // The sign picks the operation and stays on the text, so `bigSubNum` gets "-30" and not "30".
    // Both results pass through `restoreGold`, which turns an empty sum into "0" and calls the
    // listener.
    restoreGold(delta.starts_with('-') ? OruUtils::bigSubNum(gold_, delta)
                                       : OruUtils::bigAddNum(gold_, delta));
    if (save)
        DataManager::saveGold();
}

void UserInfo::restoreGold(std::string amount)
{
    // A sum of zero is the empty text, which would show as nothing and load as a new game's gold.
    gold_ = amount.empty() ? "0" : std::move(amount);
    notify(onCurrencyChanged);
}

void UserInfo::setKey(std::int64_t delta, bool /*save*/)
{
    // Reads, adds and writes in the store on each call, so `save` has nothing to decide. The
    // callback must follow the write, as `getKey` would otherwise still return the old balance.
    // Near the top the sum stops: 5 below the maximum, adding 10 gives the maximum.
    StoreKey::kKeys.setInt(saturatingAdd(getKey(), delta));
    notify(onCurrencyChanged);
}

std::int64_t UserInfo::getKey() const
{
    return StoreKey::kKeys.getInt64();
}

void UserInfo::setGem(std::int64_t delta, bool /*save*/)
{
    StoreKey::kGems.setInt(saturatingAdd(getGem(), delta));
    notify(onCurrencyChanged);
}

std::int64_t UserInfo::getGem() const
{
    return StoreKey::kGems.getInt64();
}

void UserInfo::setFloor(int floor, bool /*save*/)
{
    StoreKey::kFloor.setInt(floor);
}

int UserInfo::getFloor() const
{
    // The range is applied on reading only, since `setFloor` stores what it is given. A missing
    // floor reads as 0 and comes out as 1; one above `kMaxFloor` comes out as `kMaxFloor`.
    return std::clamp(StoreKey::kFloor.getInt(), 1, kMaxFloor);
}

void UserInfo::setFloorCount(int step, bool save)
{
    floorCount_ = step;
    notify(onFloorCountChanged);
    if (save)
        DataManager::saveFloor();
}

void UserInfo::setEquip(E_EQUIP equip, bool save)
{
    equip_ = equip;
    notify(onEquipChanged);
    if (save)
        DataManager::saveEquip();
}

void UserInfo::setEquipLevel(int level, bool save)
{
    equipLevel_ = level;
    // Levels short of the last run no callback, so a listener can't follow each level through
    // `onEquipChanged`.
    if (level == kMaxEquipLevel)
        notify(onEquipChanged);
    if (save)
        DataManager::saveEquip();
}

void UserInfo::setQuest(E_QUEST quest, bool unlocked, bool /*save*/)
{
    questUnlocked_[quest] = unlocked;
}

void UserInfo::setQuestLevel(E_QUEST quest, int level, bool save)
{
    questLevel_[quest] = level;
    if (save)
        DataManager::saveQuest();
}

void UserInfo::setQuestAuto(E_QUEST quest, bool save)
{
    questAuto_ = quest;
    if (save)
        DataManager::saveAllData();
}

void UserInfo::setQuestTime(E_QUEST quest, double seconds, bool save)
{
    questTime_[quest] = seconds;
    if (save)
        DataManager::saveQuestTime();
}

void UserInfo::setArtifact(E_ARTIFACT artifact, bool owned, bool save)
{
    artifactOwned_[artifact] = owned;
    if (save)
        DataManager::saveAllData();
}

void UserInfo::setArtifactLevel(E_ARTIFACT artifact, int level, bool save)
{
    artifactLevel_[artifact] = level;
    if (save)
        DataManager::saveAllData();
}

void UserInfo::setPet(E_PET pet, bool owned, bool save)
{
    petOwned_[pet] = owned;
    if (save)
        DataManager::saveAllData();
}

void UserInfo::setPetLevel(E_PET pet, int level, bool save)
{
    petLevel_[pet] = level;
    if (save)
        DataManager::saveAllData();
}

void UserInfo::setTimeAttackBonus(std::int64_t seconds, bool save)
{
    // Adds and doesn't assign, like the four setters below: with 30 seconds left, 600 makes 630,
    // and -40 makes -10, as the sum has no floor at 0.
    timeAttackBonus_ += seconds;
    if (save)
        DataManager::saveShopTime();
}

void UserInfo::setTimeCoinBonus(std::int64_t seconds, bool save)
{
    timeCoinBonus_ += seconds;
    if (save)
        DataManager::saveShopTime();
}

void UserInfo::setTimeMoveBonus(std::int64_t seconds, bool save)
{
    timeMoveBonus_ += seconds;
    if (save)
        DataManager::saveShopTime();
}

void UserInfo::setTimeFreeBonus(std::int64_t seconds, bool save)
{
    timeFreeBonus_ += seconds;
    notify(onFreeBonusChanged);
    if (save)
        DataManager::saveShopTime();
}

void UserInfo::setTimeVungleBonus(std::int64_t seconds, bool save)
{
    timeVungleBonus_ += seconds;
    notify(onVungleBonusChanged);
    if (save)
        DataManager::saveShopTime();
}

bool UserInfo::owns(Costume costume) const
{
    return isCostumeCurrentEquip(partOf(costume), numberOf(costume));
}

bool UserInfo::isCostumeCurrentEquip(E_COSTUME part, E_COSTUME_IDX number) const
{
    // Being worn is enough, even where `costumeHave` has no mark for it. `getCostumeHaveCount`
    // goes by the marks alone, so the two can differ for such a costume.
    return costumeCurrentEquip[part] == number || costumeHave[number][part];
}

int UserInfo::getCostumeHaveCount(E_COSTUME part) const
{
    const auto owned = [&](E_COSTUME_IDX number) { return costumeHave[number][part]; };
    return static_cast<int>(std::ranges::count_if(kAllCostumeNumbers, owned));
}

bool UserInfo::isCostumeHave() const
{
    return std::ranges::any_of(kAllCostumeParts,
                               [&](E_COSTUME part) { return getCostumeHaveCount(part) > 0; });
}

void UserInfo::setDailyQuestProgress(E_DAILY_QUEST quest, int progress, bool save)
{
    // Only the upper end is held: with a goal of 5, a progress of 7 is kept as 5, while a negative
    // one passes unchanged.
    dailyQuestProgress_[quest] = std::min(progress, GameData::GetDailyQuestProgressMax(quest));
    if (save)
        DataManager::saveDailyQuest();
}

void UserInfo::resetDailyQuest(bool all, E_DAILY_QUEST quest)
{
    // With `all` set, `quest` is ignored. Either way only memory changes, and the store keeps the
    // old progress until a save.
    if (all)
        dailyQuestProgress_ = {};
    else
        dailyQuestProgress_[quest] = 0;
}

void UserInfo::setReviveSpecial(int flag, bool save)
{
    reviveSpecialFlag_ = flag;
    if (save)
        StoreKey::kReviveSpecial.setInt(flag);
}

void UserInfo::setSpeechBubble(bool shown)
{
    speechBubble_ = shown;
    StoreKey::kSpeechBubble.set(shown);
    // This setter has no `save` to leave the moment to its caller, so it writes and flushes on
    // each change.
    engine::store().flush();
}

void UserInfo::addHeroHitCount()
{
    // The 51st hit raises the buff and counts as the first of the next round, so the buff grows at
    // hits 51, 101, 151 and so on. The count itself is not stored.
    if (++heroHitCount_ > kHitsPerHitBuff) {
        heroHitCount_ = 1;
        setHitBuff(getHitBuff() + 1, true);
    }
}

void UserInfo::CappedBuff::set(int wanted, bool save)
{
    // Past the cap it starts again at 1, whatever the excess: with a cap of 30, 30 stays, while 31
    // and 45 both become 1. The wrapped number is what gets stored, and 0 or less passes
    // unchanged.
    value = wanted > cap ? 1 : wanted;
    if (save)
        stored.setInt(value);
}

} // namespace Model
