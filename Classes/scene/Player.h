// The screens' way to the player's record.
#pragma once

#include "Classes/OruUtils.h"
#include "Classes/rules/UserInfo.h"

// Asked for at every use and never kept, since a cloud load replaces the record.
inline Model::UserInfo& userInfo()
{
    return *Model::UserInfo::getInstance();
}

inline void advanceMission(E_DAILY_QUEST mission)
{
    userInfo().setDailyQuestProgress(mission, userInfo().getDailyQuestProgress(mission) + 1, true);
}

inline bool hasGold(std::string_view price)
{
    return OruUtils::compareStr(userInfo().getGold(), price);
}

inline void payGold(std::string_view price)
{
    userInfo().setGold(std::string("-").append(price), true);
}

// Keys and gems are counted, where gold is a big number.
inline std::int64_t countOf(E_GOODS goods)
{
    return goods == GOODS_KEY ? userInfo().getKey() : userInfo().getGem();
}

inline void addCount(E_GOODS goods, std::int64_t amount)
{
    goods == GOODS_KEY ? userInfo().setKey(amount) : userInfo().setGem(amount);
}
