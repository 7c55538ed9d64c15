// Damage of the kinds that a disk, a network or a cheat can do.
#pragma once

#include "tools/soak/Dice.h"

#include <string>

namespace soak {

// A number at an edge: of a table of the game, or of its type.
int awkwardNumber(Dice& dice);

// Flipped, lost, repeated or cut-off bytes.
std::string mutateBytes(Dice& dice, std::string bytes);
// A stored number, or list of numbers.
std::string mutateValue(Dice& dice, const std::string& text);
// Mostly still JSON, with members of another value or type, or gone.
std::string mutateJson(Dice& dice, const std::string& text);

} // namespace soak
