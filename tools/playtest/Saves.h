// The players that the tools start from. Prepare one when a driver exists and its game is not
// launched yet; `Driver::set` can then change any part of it.
#pragma once

#include <string_view>

namespace playtest {

enum class Save {
    // An empty data folder: the first comic and the guide are still to come.
    New,
    // Floor 320 of the third life, with 12 quests (8 on auto), the first two pets, and gold, keys
    // and gems to spend. The hero wins his fights.
    Middle,
    // The boss of floor 1,100 and its guards, with all 25 quests on auto, the last weapon, top
    // attack speed, five pets and every story read. The hero wins here too.
    Late,
};
inline constexpr Save kAllSaves[] = {Save::New, Save::Middle, Save::Late};

void prepareSave(Save save);
void skipGuide(); // and change nothing else
std::string_view nameOf(Save save);

} // namespace playtest
