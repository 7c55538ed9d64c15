/*
 * Answers questions about the daily missions and their rewards from constant tables. Every getter
 * goes through missionOf or rewardOf, which return a fallback row for an unknown id, so callers
 * need no range check. Titles, names and units are Korean keys that Language::Trans turns into the
 * shown text.
 */
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"

namespace {

struct Mission {
    std::string_view title;
    E_REWARD reward;
    std::int64_t amount;
    int goal;
};

// Row order must follow E_DAILY_QUEST, since an id finds its row by position alone.
constexpr std::array<Mission, kDailyQuestCount> kMissions = {{
    {"환생 3번 하기", REWARD_GEMS, 50, 3},
    {"누적 층수 1,000층 도달하기", REWARD_MOVE_BOOST, 900, 1000},
}};
constexpr Mission kNoMission = {"", REWARD_GEMS, 100, 100};

struct Reward {
    std::string_view name;
    std::string_view unit;
};

constexpr std::array<Reward, 2> kRewards = {{{"보석", "개"}, {"쾌속의 신발", "분"}}};
constexpr Reward kNoReward{};

const Mission& missionOf(E_DAILY_QUEST quest)
{
    return rowOf(kMissions, quest, kNoMission);
}

const Reward& rewardOf(E_REWARD reward)
{
    return rowOf(kRewards, reward + 1, kNoReward); // the one kind of id that runs from 0
}

} // namespace

const std::vector<Model::InfoQuest>& GameData::GetDailyQuestData()
{
    // The titles are translated once, at the first call, and then kept. The language table and
    // code must be set before that, as a later change doesn't reach this list.
    static std::vector<Model::InfoQuest> missions;
    if (missions.empty()) {
        for (const E_DAILY_QUEST id : kAllDailyQuests) {
            const Mission& row = missionOf(id);
            missions.push_back({id, row.reward, GetDailyQuestTitle(id), row.amount, row.goal});
        }
    }
    return missions;
}

std::string GameData::GetDailyQuestTitle(E_DAILY_QUEST quest)
{
    return Language::Trans(missionOf(quest).title);
}

std::int64_t GameData::GetDailyQuestRewardCount(E_DAILY_QUEST quest)
{
    return missionOf(quest).amount;
}

E_REWARD GameData::GetDailyQuestRewardType(E_DAILY_QUEST quest)
{
    return missionOf(quest).reward;
}

int GameData::GetDailyQuestProgressMax(E_DAILY_QUEST quest)
{
    return missionOf(quest).goal;
}

std::string GameData::GetRewardName(E_REWARD reward)
{
    return Language::Trans(rewardOf(reward).name);
}

std::string GameData::GetRewardUnit(E_REWARD reward)
{
    return Language::Trans(rewardOf(reward).unit);
}
