// The three boosts, in the order of their icons.
#pragma once

#include "Classes/rules/UserInfo.h"

#include <string_view>

struct Boost {
    E_SHOP item; // that sells it
    std::string_view icon;
    std::string_view effectFrames;
    std::int64_t (Model::UserInfo::*secondsLeft)() const;
    void (Model::UserInfo::*addSeconds)(std::int64_t, bool save);
};

inline constexpr Boost kBoosts[] = {
    {SHOP_ATTACK_BOOST, "Assets/ui/icon_rage.png", "Assets/effect/ef_anger_",
     &Model::UserInfo::getTimeAttackBonus, &Model::UserInfo::setTimeAttackBonus},
    {SHOP_COIN_BOOST, "Assets/ui/icon_double.png", "Assets/effect/ef_coin_",
     &Model::UserInfo::getTimeCoinBonus, &Model::UserInfo::setTimeCoinBonus},
    {SHOP_MOVE_BOOST, "Assets/ui/icon_speed.png", "Assets/effect/ef_speed_",
     &Model::UserInfo::getTimeMoveBonus, &Model::UserInfo::setTimeMoveBonus},
};

// The shop lists them the other way round.
constexpr const Boost& boostSoldAs(E_SHOP item)
{
    return kBoosts[SHOP_ATTACK_BOOST - item];
}
