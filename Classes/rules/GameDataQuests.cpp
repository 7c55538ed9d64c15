/*
 * Gives the name, pay, upgrade price and duration of each quest, from a table of level 1 values.
 * Pay grows linearly with the level while the price compounds, so pay is computed directly and
 * prices are built up step by step and kept. Amounts are decimal text because the later ones don't
 * fit in 64 bits. QuestIncome takes its durations from here.
 */
#include "Classes/OruUtils.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/UserInfo.h"

#include <algorithm>
#include <map>

namespace {

struct Quest {
    std::string_view name;
    std::string_view gold;  // of a run at level 1
    std::string_view price; // of level 1
    double seconds;
};

// The position of a row is its quest id less one, so the order must follow the ids that saves
// hold.
constexpr std::array<Quest, kQuestCount> kQuests = {{
    {"쥐 잡기", "10", "10", 1},
    {"멧돼지 퇴치", "120", "130", 2},
    {"물건 찾아주기", "2100", "1950", 5},
    {"산짐승 가죽 모으기", "33600", "33150", 10},
    {"동굴 탐험", "907200", "629850", 30},
    {"붉은 산적떼 토벌", "18144000", "13226850", 60},
    {"맹수 사냥", "399168000", "304217000", 120},
    {"고블린 제거", "11975000000", "7605430000", 300},
    {"트롤 사냥하기", "311351000000", "205346800000", 600},
    {"오우거 껍질 구하기", "13076740000000", "5955058500000", 1800},
    {"독거미 퇴치", "392302300000000", "184606814000000", 3600},
    {"나가의 비늘 수집", "313841850000000", "6092024900000000", 180},
    {"용의 발톱 모으기", "53353114200000000", "213220871000000000", 1800},
    {"오우거 제왕 제거", "3841424220000000000", "7889172230000000000", 7200},
    {"은빛늑대 가죽수집", "1216451000000000000", "307677717000000000000", 120},
    {"무쇠거북 껍질모으기", "12164510000000000000", "12614786395000000000000", 60},
    {"검은 용병단 토벌", "2554547100000000000000", "542435815000000000000000", 600},
    {"이웃나라 폭군 제거", "337200220000000000000000", "24409611670000000000000000", 3600},
    {"드래곤의 피 수집", "23266815000000000000000000", "1147251748000000000000000000", 10800},
    {"드래곤 죽이기", "15511210000000000000000000", "56215335700000000000000000000", 300},
    {"마왕 처치", "5770170000000000000000000000", "15234356000000000000000000000000", 3600},
    {"마계 정벌", "50008141200000000000000000000", "2620310000000000000000000000000000", 600},
    {"우주 정복", "3650594310000000000000000000000", "584329000000000000000000000000000000", 600},
    {"여친 만들기", "343155865000000000000000000000000", "189300000000000000000000000000000000000",
     600},
    {"효도하기", "42894483100000000000000000000000000", "99394355700000000000000000000000000000000",
     600},
}};
// What the auto-quest row names once every quest runs on auto.
constexpr Quest kNoQuest = {"자동 퀘스트 완료", "10", "0", 1};

// Tenths of the level 1 pay, added once for every level above the first.
constexpr int kGoldTenthsPerLevel = 5;
constexpr int kPricePercentPerLevel = 12;
constexpr double kShorterQuestsFactor = 0.8;

const Quest& questOf(E_QUEST quest)
{
    return rowOf(kQuests, quest, kNoQuest);
}

} // namespace

std::string GameData::GetQuestName(E_QUEST quest)
{
    return Language::Trans(questOf(quest).name);
}

// The second quest pays 120 at level 1 and gains 60 a level, so level 3 pays 120 + 60 * 2 = 240. A
// level of 0 or less gives the level 1 pay, which lets a locked quest show a sum.
std::string GameData::GetQuestEarnMoney(E_QUEST quest, int level)
{
    const std::string_view base = questOf(quest).gold;
    if (level <= 0)
        return std::string(base);
    const std::string perLevel = Economy::tenthsOf(base, kGoldTenthsPerLevel);
    return OruUtils::bigAddNum(base, OruUtils::times(perLevel, level - 1));
}

// Takes the level already reached, so 0 asks for the price of level 1. The second quest costs 130,
// then 145, then 162; compounding without the rounding would give 163 there.
std::string GameData::GetQuestUpgradeMoney(E_QUEST quest, int level)
{
    // Every level rounds down, so a price can only be had from the one before: they are all kept.
    static std::map<E_QUEST, std::vector<std::string>> pricesByQuest;
    std::vector<std::string>& prices = pricesByQuest[quest];
    if (prices.empty())
        prices.emplace_back(questOf(quest).price);

    // Levels below 0 get the first price and levels above kMaxQuestLevel the last one, so a list
    // never grows past 901 entries.
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, kMaxQuestLevel));
    while (prices.size() <= index)
        prices.push_back(OruUtils::plusPercent(prices.back(), kPricePercentPerLevel));
    return prices[index];
}

// The costume cuts a 10 second quest to 8, unless the caller asks for the base time. The time
// artifact isn't counted here, as QuestIncome subtracts it itself. QuestIncome also caches its
// total by the inputs it knows, so any new condition here has to join its Rates as well.
double GameData::GetQuestSpendTime(E_QUEST quest, bool baseTime)
{
    const double seconds = questOf(quest).seconds;
    if (!baseTime && Model::UserInfo::getInstance()->owns(Costume::ShorterQuests))
        return seconds * kShorterQuestsFactor;
    return seconds;
}
