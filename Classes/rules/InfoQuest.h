// One repeatable mission and its reward.
#pragma once

#include "Classes/rules/GameTypes.h"

#include <cstdint>
#include <string>

namespace Model {

struct InfoQuest {
    E_DAILY_QUEST id = DAILY_QUEST_REVIVALS;
    E_REWARD rewardKind = REWARD_GEMS;
    std::string title; // translated
    std::int64_t rewardAmount = 0;
    int progressMax = 0;

    // Changes nothing: a mission is filled in from the game's table alone.
    void setData(int /*id*/, int /*kind*/, int /*amount*/, int /*goal*/, const char* /*title*/) {}
};

} // namespace Model
