/*
 * Looks up the texts, level limits, upgrade prices, effects and cooldowns of the pets. The fixed
 * numbers and Korean text keys sit in one table read through petOf, where an id outside it gets a
 * row of zeros and empty texts. Only the cooldowns depend on the player, through the artifact and
 * pet levels in UserInfo.
 */
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/UserInfo.h"

#include <algorithm>

namespace {

// The effects: the chick's damage factor, the hamster's seconds between runs, the dragon's best
// strike in percent, the seconds of the princess's buff, and Puriring's share of the revival keys.
struct PetRow {
    std::string_view name;
    // This text and the next may hold printf directives that the caller fills in, so their number
    // and types must match the caller's arguments. The dragon's upgrade text takes two numbers.
    std::string_view skill;
    std::string_view upgrade;
    int maxLevel = 0;
    int basePrice = 0;
    int maxPrice = 0;
    double firstEffect = 0;
    double effectPerLevel = 0;
};

constexpr std::array<PetRow, kPetCount> kPets = {{
    {"크르르", "%.1lf초마다 전기 공격", "두칠이 공격력의 %.0lf%%", 20, 200, 1500, 1, 1},
    {"뿌루루", "퀘스트 중 하나 즉시완료", "마법 시전시간 %.1lf초", 16, 600, 1500, 20, 0},
    {"고추장", "1회의 공격으로 적의 체력을 깎습니다", "데미지 %.0lf%% ~ %.0lf%%", 14, 1000, 2000,
     30, 5},
    {"나공주", "사랑의 채찍으로 두칠이에게 버프를 줍니다", "버프 지속시간 %.1lf초", 15, 1500, 2500,
     2, 0.5},
    {"뿌리링", "적 처치 시 열쇠를 획득합니다", "환생시 열쇠량의 %.3lf%%", 16, 2000, 3000, 0.00005,
     0.00003},
}};
constexpr PetRow kNoPet{};

constexpr int kPricePerLevel = 100;
constexpr double kHamsterFactorPerLevel = 0.9;
constexpr double kChickCoolTime = 2.5;
constexpr double kChickCutPerSpeedLevel = 0.2;
constexpr double kPrincessCoolTime = 2;

const PetRow& petOf(E_PET pet)
{
    return rowOf(kPets, pet, kNoPet);
}

} // namespace

std::string GameData::GetPetName(E_PET pet)
{
    return Language::Trans(petOf(pet).name);
}

std::string GameData::GetPetExpain(E_PET pet)
{
    return Language::Trans(petOf(pet).skill);
}

std::string GameData::GetPetUpgradeExpain(E_PET pet)
{
    return Language::Trans(petOf(pet).upgrade);
}

int GameData::GetPetMaxLevel(E_PET pet)
{
    return petOf(pet).maxLevel;
}

int GameData::GetPetUpgradeGem(E_PET pet, int level)
{
    const PetRow& row = petOf(pet);
    // The price rises by 100 a level up to the row's cap: the chick starts at 200 and stays at
    // 1500 from level 13 on.
    return std::min(row.basePrice + kPricePerLevel * level, row.maxPrice);
}

double GameData::GetPetEffect(E_PET pet, int level)
{
    const PetRow& row = petOf(pet);
    // Level 1 gives firstEffect itself, and the dragon at level 3 has 30 + 5 * 2 = 40.
    double effect = row.firstEffect + row.effectPerLevel * (level - 1);
    if (pet == PET_HAMSTER) {
        // The hamster's wait shrinks by a tenth of itself per level instead, from 20 seconds to 18
        // and then 16.2. Its effectPerLevel of 0 keeps the linear part out of this.
        for (int reached = 1; reached < level; ++reached)
            effect *= kHamsterFactorPerLevel;
    }
    return effect;
}

double GameData::GetPetCoolTime(E_PET pet)
{
    const Model::UserInfo& player = *Model::UserInfo::getInstance();
    switch (pet) {
    case PET_CHICK:
        // Each artifact level takes off 0.2 seconds, so level 5 leaves 1.5.
        return kChickCoolTime -
               kChickCutPerSpeedLevel * player.getArtifactLevel(ARTIFACT_ATTACK_SPEED);
    case PET_HAMSTER:
        return GetPetEffect(pet, player.getPetLevel(pet));
    case PET_PRINCESS:
        return kPrincessCoolTime;
    default:
        return 0;
    }
}
