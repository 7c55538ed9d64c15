/*
 * Writes the record's fields to the store, one topic to a method, in the form that the loader
 * reads back. Lists are joined in the order of the shared id lists, so changing one of those
 * changes the meaning of saved games. `saveAllData` calls several of the topic methods and flushes
 * at the end, while the topic methods themselves only set values.
 */
#include "Classes/rules/DataManager.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/rules/TimeStamp.h"
#include "Classes/rules/UserInfo.h"

namespace {

// Looked up at each use and not kept, because a cloud load destroys the instance and a held
// reference would dangle.
const Model::UserInfo& player()
{
    return *Model::UserInfo::getInstance();
}

} // namespace

void DataManager::saveAllData()
{
    saveGold();
    saveFloor();
    saveEquip();
    StoreKey::kArtifactLevels.setText(
        joinList(kAllArtifacts, [](E_ARTIFACT id) { return player().getArtifactLevel(id); }));
    StoreKey::kPetLevels.setText(
        joinList(kAllPets, [](E_PET id) { return player().getPetLevel(id); }));
    saveQuest();
    StoreKey::kQuestAuto.setInt(player().getQuestAuto());
    saveShopTime();
    // Comes last, so that the flush covers all the values set above.
    engine::store().flush();
}

void DataManager::saveGold()
{
    StoreKey::kGold.setText(player().getGold());
}

// Writes only the step within the floor, not the floor's number.
void DataManager::saveFloor()
{
    StoreKey::kFloorStep.setInt(player().getFloorCount());
}

void DataManager::saveEquip()
{
    StoreKey::kEquip.setInt(player().getEquip());
    StoreKey::kEquipLevel.setInt(player().getEquipLevel());
}

void DataManager::saveQuest()
{
    StoreKey::kQuestLevels.setText(
        joinList(kAllQuests, [](E_QUEST id) { return player().getQuestLevel(id); }));
}

void DataManager::saveQuestTime()
{
    // A quest that isn't bought is stored with the time of a whole run, whatever the record holds
    // for it.
    StoreKey::kQuestTimes.setText(joinList(StoreKey::kQuestsWithStoredTime, [](E_QUEST id) {
        return player().getQuestLevel(id) > 0 ? player().getQuestTime(id)
                                              : GameData::GetQuestSpendTime(id, false);
    }));
    // Written together with the quest times, since the loader takes the time elapsed from this
    // moment off them.
    StoreKey::kSavedAt.setText(TimeStamp::now());
}

void DataManager::saveShopTime()
{
    StoreKey::kAttackBoost.setInt(player().getTimeAttackBonus());
    StoreKey::kCoinBoost.setInt(player().getTimeCoinBonus());
    StoreKey::kGoldVideoCooldown.setInt(player().getTimeFreeBonus());
    StoreKey::kMoveBoost.setInt(player().getTimeMoveBonus());
    StoreKey::kGemVideoCooldown.setInt(player().getTimeVungleBonus());
}

void DataManager::saveCostume()
{
    // The outer list runs over the costume numbers and the inner one over the parts, giving 1 or 0
    // for each pair. `loadCostumes` relies on this nesting.
    StoreKey::kCostumesOwned.setText(joinList(kAllCostumeNumbers, [](E_COSTUME_IDX number) {
        return joinList(kAllCostumeParts,
                        [&](E_COSTUME part) { return player().costumeHave[number][part] ? 1 : 0; });
    }));
    StoreKey::kCostumesWorn.setText(joinList(
        kAllCostumeParts, [](E_COSTUME part) { return player().costumeCurrentEquip[part]; }));
}

void DataManager::saveDailyQuest()
{
    StoreKey::kDailyQuestProgress.setText(joinList(
        kAllDailyQuests, [](E_DAILY_QUEST id) { return player().getDailyQuestProgress(id); }));
}
