// Pay and prices with the player's bonuses applied, as rows, pets and popups all need them.
// Amounts are big numbers.
#pragma once

#include "Classes/rules/GameTypes.h"

#include <string>
#include <string_view>

namespace Economy {

// So many tenths of an amount, rounded down, and what is left of it without them.
std::string tenthsOf(std::string_view amount, int tenths);
std::string lessTenths(std::string_view amount, int tenths);

std::string withQuestGoldRate(std::string_view gold);
std::string withCoinBoost(std::string_view gold); // unchanged while the boost is off

// What a run pays, given its row's `earnMoney`: the gold rate first, then the coin boost.
std::string questRunPay(std::string_view earnMoney);
int highestQuestBought(); // the first quest while none is
// The hamster's find: a run of any quest up to the highest one bought.
std::string randomQuestRunPay();
// Seconds of a whole run, after the costume's and the artifact's cuts.
double questRunTime(E_QUEST quest);

// One level's price after the artifact's discount and then the costume's.
std::string discountedWeaponPrice(std::string_view basePrice);

} // namespace Economy
