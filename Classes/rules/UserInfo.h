// The one record of the player's progress, and the battle and income values that follow from it.
// A setter's trailing `save` writes the value to the store at once. Setters test no range.
#pragma once

#include "Classes/rules/Costume.h"
#include "Classes/rules/GameTypes.h"
#include "Classes/rules/QuestIncome.h"
#include "Classes/rules/StoreKeys.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Model {

class UserInfo {
public:
    // Made on first use, as a new game. A cloud load destroys it, so nobody keeps the pointer.
    static UserInfo* getInstance();
    static void destroyInstance();

    UserInfo();

    // A new game. Keys, gems, floor, buffs, what was earned while away and the callbacks stay.
    void resetEveryThing();
    // A new life: gold, floor step, weapon and quests start over.
    void resetPrestige();
    void loadLocalData();

    // Currencies. The setters add their amount; one that begins with "-" takes gold away, down to
    // "0". Keys and gems live in the store alone, may go below 0, and saturate.
    void setGold(std::string_view delta, bool save);
    void restoreGold(std::string amount); // assigns, for a load
    const std::string& getGold() const { return gold_; }
    void setKey(std::int64_t delta, bool save = true);
    std::int64_t getKey() const;
    void setGem(std::int64_t delta, bool save = true);
    std::int64_t getGem() const;
    void setCostumeCoin(std::string_view amount) { costumeCoin_ = amount; }
    const std::string& getCostumeCoin() const { return costumeCoin_; }

    // The floor, which lives in the store alone, and the step within it (1 to 5).
    void setFloor(int floor, bool save = true);
    int getFloor() const;
    void setFloorCount(int step, bool save);
    int getFloorCount() const { return floorCount_; }

    // The weapon.
    void setEquip(E_EQUIP equip, bool save);
    E_EQUIP getEquip() const { return equip_; }
    void setEquipLevel(int level, bool save);
    int getEquipLevel() const { return equipLevel_; }

    // Quests. Those up to `getQuestAuto` run on auto. A time is the seconds left, -1 for no run.
    void setQuest(E_QUEST quest, bool unlocked, bool save = false); // saved with its level
    bool getQuest(E_QUEST quest) const { return questUnlocked_[quest]; }
    void setQuestLevel(E_QUEST quest, int level, bool save);
    int getQuestLevel(E_QUEST quest) const { return questLevel_[quest]; }
    void setQuestAuto(E_QUEST quest, bool save);
    E_QUEST getQuestAuto() const { return questAuto_; }
    void setQuestTime(E_QUEST quest, double seconds, bool save);
    double getQuestTime(E_QUEST quest) const { return questTime_[quest]; }

    // Artifacts and pets. Level 0 is not owned.
    void setArtifact(E_ARTIFACT artifact, bool owned, bool save);
    bool getArtifact(E_ARTIFACT artifact) const { return artifactOwned_[artifact]; }
    void setArtifactLevel(E_ARTIFACT artifact, int level, bool save);
    int getArtifactLevel(E_ARTIFACT artifact) const { return artifactLevel_[artifact]; }
    double getArtifactEffect(E_ARTIFACT artifact) const; // at the player's level
    void setPet(E_PET pet, bool owned, bool save);
    bool getPet(E_PET pet) const { return petOwned_[pet]; }
    void setPetLevel(E_PET pet, int level, bool save);
    int getPetLevel(E_PET pet) const { return petLevel_[pet]; }

    // Seconds left of the three boosts and of the cooldowns of the gold video ("free") and the gem
    // video ("vungle"). The setters add their seconds.
    void setTimeAttackBonus(std::int64_t seconds, bool save);
    std::int64_t getTimeAttackBonus() const { return timeAttackBonus_; }
    void setTimeCoinBonus(std::int64_t seconds, bool save);
    std::int64_t getTimeCoinBonus() const { return timeCoinBonus_; }
    void setTimeMoveBonus(std::int64_t seconds, bool save);
    std::int64_t getTimeMoveBonus() const { return timeMoveBonus_; }
    void setTimeFreeBonus(std::int64_t seconds, bool save);
    std::int64_t getTimeFreeBonus() const { return timeFreeBonus_; }
    void setTimeVungleBonus(std::int64_t seconds, bool save);
    std::int64_t getTimeVungleBonus() const { return timeVungleBonus_; }

    // Costumes. One counts when it is worn or owned.
    bool owns(Costume costume) const;
    bool isCostumeCurrentEquip(E_COSTUME part, E_COSTUME_IDX number) const;
    int getCostumeHaveCount(E_COSTUME part) const;
    bool isCostumeHave() const;

    // Missions. Progress stops at the mission's goal.
    void setDailyQuestProgress(E_DAILY_QUEST quest, int progress, bool save);
    int getDailyQuestProgress(E_DAILY_QUEST quest) const { return dailyQuestProgress_[quest]; }
    void resetDailyQuest(bool all, E_DAILY_QUEST quest = DAILY_QUEST_REVIVALS);

    // 1 in a life begun by a special revival, else 0.
    void setReviveSpecial(int flag, bool save);
    int getReviveSpecial() const { return reviveSpecialFlag_; }

    void setSpeechBubble(bool shown);
    bool getSpeechBubble() const { return speechBubble_; }

    // Counters that start again at 1 when they pass their cap. No rule reads them.
    static constexpr int kHellBuffCap = 30;
    static constexpr int kHitBuffCap = 50;
    void setRevivalAttackBuff(int value, bool save) { revivalAttackBuff_.set(value, save); }
    int getRevivalAttackBuff() const { return revivalAttackBuff_.value; }
    void setRevivalQuestBuff(int value, bool save) { revivalQuestBuff_.set(value, save); }
    int getRevivalQuestBuff() const { return revivalQuestBuff_.value; }
    void setEnchantRevivalAttackBuff(int value, bool save)
    {
        enchantRevivalAttackBuff_.set(value, save);
    }
    int getEnchantRevivalAttackBuff() const { return enchantRevivalAttackBuff_.value; }
    void setDragonBuff(int value, bool save) { dragonBuff_.set(value, save); }
    int getDragonBuff() const { return dragonBuff_.value; }
    void setHellBuff(int value, bool save) { hellBuff_.set(value, save); }
    int getHellBuff() const { return hellBuff_.value; }
    void setHitBuff(int value, bool save) { hitBuff_.set(value, save); }
    int getHitBuff() const { return hitBuff_.value; }
    void addHeroHitCount();

    // Battle, for the hero or else the chick. Damage varies by up to 5 % from call to call.
    std::string getAttackDamage(bool critical, bool isHero) const;
    int getCriticalRatePercent(bool isHero) const;
    bool getCriticalRate(bool isHero) const; // rolls for one hit
    double getAttackSpeed() const;           // seconds a swing

    // Bonuses and cuts, in percent.
    double getQuestGoldRate() const;
    double getQuestTimeRate() const;
    int getBuySaleRate() const;
    double getMonsterBonusRate() const;

    // The quests' gold per second; or else the shop's offer of 4,000 seconds, or 5 % of that.
    std::string getSecondEarnGold(bool fivePercent, bool perSecond) const;

    // Whoever writes these two calls `DataManager::saveCostume`.
    std::array<std::array<bool, kCostumePartCount + 1>, kCostumesPerPart + 1>
        costumeHave{};                                            // by number, then part
    std::array<int, kCostumePartCount + 1> costumeCurrentEquip{}; // the number worn, by part

    // The hamster's runs while the player was away, and their gold until it is collected.
    int backgroundQuestCount = 0;
    std::string backgroundQuestGold = "0";

    // Called after a change and before its save.
    std::function<void()> onCurrencyChanged;
    std::function<void()> onFloorCountChanged;
    std::function<void()> onEquipChanged; // a new weapon, or its last level
    std::function<void()> onFreeBonusChanged;
    std::function<void()> onVungleBonusChanged;

private:
    struct CappedBuff {
        EncipheredValue stored;
        int cap;
        int value = 0;

        void set(int wanted, bool save);
    };

    template <typename T, int Count>
    using ById = std::array<T, Count + 1>;

    std::string costumeCoin_;
    std::string gold_;
    int floorCount_ = 1;
    E_EQUIP equip_ = EQUIP_FIRST;
    int equipLevel_ = 1;

    ById<bool, kQuestCount> questUnlocked_{};
    ById<int, kQuestCount> questLevel_{};
    ById<double, kQuestCount> questTime_{};
    E_QUEST questAuto_ = QUEST_NONE;
    mutable QuestIncome questIncome_;

    ById<bool, kArtifactCount> artifactOwned_{};
    ById<int, kArtifactCount> artifactLevel_{};
    ById<bool, kPetCount> petOwned_{};
    ById<int, kPetCount> petLevel_{};
    ById<int, kDailyQuestCount> dailyQuestProgress_{};

    std::int64_t timeAttackBonus_ = 0;
    std::int64_t timeCoinBonus_ = 0;
    std::int64_t timeMoveBonus_ = 0;
    std::int64_t timeFreeBonus_ = 0;
    std::int64_t timeVungleBonus_ = 0;

    CappedBuff revivalAttackBuff_{StoreKey::kRevivalAttackBuff, 15};
    CappedBuff revivalQuestBuff_{StoreKey::kRevivalQuestBuff, 30};
    CappedBuff enchantRevivalAttackBuff_{StoreKey::kEnchantRevivalAttackBuff, 10};
    CappedBuff dragonBuff_{StoreKey::kDragonBuff, 30};
    CappedBuff hellBuff_{StoreKey::kHellBuff, kHellBuffCap};
    CappedBuff hitBuff_{StoreKey::kHitBuff, kHitBuffCap};
    int heroHitCount_ = 0;

    int reviveSpecialFlag_ = 0;
    bool speechBubble_ = true;
};

} // namespace Model
