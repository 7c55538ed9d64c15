// The single source of the game's balance and of its content's names. Gold, hit points and attack
// are big numbers; names and descriptions come translated, some of them as printf formats.
#pragma once

#include "Classes/rules/CostumeInfo.h"
#include "Classes/rules/GameTypes.h"
#include "Classes/rules/InfoQuest.h"
#include "Classes/rules/SingleInstance.h"

#include <cstdint>
#include <string>
#include <vector>

class GameData : public SingleInstance<GameData> {
public:
    // An ordinary monster of the current floor. The gold has every bonus in it, a lucky one too.
    static std::string GetMonsterHp();
    static std::string GetMonsterEarnMoney();
    static std::string GetMonsterHpDungeon(int stage);
    static std::string GetDungeonEarnKey(int stage);

    // Quests. Prices, here and for weapons, are those of the next level before any discount.
    static std::string GetQuestName(E_QUEST quest);
    static std::string GetQuestEarnMoney(E_QUEST quest, int level);
    static std::string GetQuestUpgradeMoney(E_QUEST quest, int level);
    // Seconds of a run; the base time leaves the costume's cut out. See also `questRunTime`.
    static double GetQuestSpendTime(E_QUEST quest, bool baseTime);

    // Weapons.
    static std::string GetEquipName(E_EQUIP equip);
    static std::string GetEquipUpgradeMoney(E_EQUIP equip, int level);
    static std::string GetEquipAttack(E_EQUIP equip, int level);

    // Artifacts. The last three are paid in gems, the others in keys.
    static std::string GetArtifactName(E_ARTIFACT artifact);
    static std::string GetArtifactExplain(E_ARTIFACT artifact);
    static int GetArtifactUpgradeKey(E_ARTIFACT artifact, int level);
    static double GetArtifactEffect(E_ARTIFACT artifact, int level);
    static int GetArtifactMaxLevel(E_ARTIFACT artifact);
    static bool isSoldForGems(E_ARTIFACT artifact) { return artifact >= ARTIFACT_GOLDEN_KEY; }

    // Pets.
    static std::string GetPetName(E_PET pet);
    static std::string GetPetExpain(E_PET pet);
    static std::string GetPetUpgradeExpain(E_PET pet);
    static int GetPetMaxLevel(E_PET pet);
    static int GetPetUpgradeGem(E_PET pet, int level);
    static double GetPetEffect(E_PET pet, int level);
    static double GetPetCoolTime(E_PET pet); // seconds, at the player's levels

    // The keys that a revival from this floor pays, with the player's bonuses. They saturate.
    static std::int64_t GetPrestigeKey(int floor);

    // The shop and the gem store.
    static std::string GetShopName(E_SHOP item);
    static std::string GetShopExpain(E_SHOP item);
    static std::string GetCashName(E_CASH product);
    static std::string GetCashExpain(E_CASH product);

    // From the data files; empty when a file is unusable. The records last as long as the process.
    static std::string GetTalkText(); // a random line
    static const std::vector<Model::CostumeInfo>& GetCostumeShopData();

    // Missions and their rewards: gems, or seconds of the move boost.
    static const std::vector<Model::InfoQuest>& GetDailyQuestData();
    static std::string GetDailyQuestTitle(E_DAILY_QUEST quest);
    static std::int64_t GetDailyQuestRewardCount(E_DAILY_QUEST quest);
    static E_REWARD GetDailyQuestRewardType(E_DAILY_QUEST quest);
    static int GetDailyQuestProgressMax(E_DAILY_QUEST quest);
    static std::string GetRewardName(E_REWARD reward);
    static std::string GetRewardUnit(E_REWARD reward);
};
