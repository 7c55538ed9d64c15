// The save's list of owned costumes, for the tests of the costume room and what it sells.
#pragma once

#include "Classes/rules/Costume.h"

#include <string>
#include <vector>

// The six costumes of a new game, and these besides. The list runs by number, then by part.
inline std::string ownedCostumes(const std::vector<Costume>& costumes)
{
    std::string list = "1,1,1,1,1,1";
    for (int entry = 6; entry < 72; ++entry)
        list += ",0";
    for (const Costume costume : costumes)
        list[std::size_t{2} * (6 * (numberOf(costume) - 1) + partOf(costume) - 1)] = '1';
    return list;
}
