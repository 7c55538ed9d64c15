/*
 * Reads and writes the floor and life records through StoreKey. Values are bounded on reading, not
 * on writing, so a damaged store still yields usable numbers.
 */
#include "Classes/rules/Records.h"

#include "Classes/rules/StoreKeys.h"

#include <algorithm>
#include <limits>

namespace Records {
namespace {

constexpr int kMaxCount = std::numeric_limits<int>::max() - 1; // so that one more still fits

} // namespace

std::optional<int> highestFloor()
{
    // A missing record stays nullopt, which lets the caller tell it from floor 1.
    const auto floor = StoreKey::kHighestFloor.findInt();
    return floor ? std::optional(std::clamp(*floor, 1, kMaxFloor)) : std::nullopt;
}

void setHighestFloor(int floor)
{
    StoreKey::kHighestFloor.setInt(floor);
}

int totalFloors()
{
    return std::clamp(StoreKey::kTotalFloors.getInt(), 0, kMaxCount);
}

void setTotalFloors(int floors)
{
    StoreKey::kTotalFloors.setInt(floors);
}

int lifeNumber()
{
    return std::clamp(StoreKey::kLifeNumber.getInt(), 1, kMaxCount);
}

void setLifeNumber(int life)
{
    StoreKey::kLifeNumber.setInt(life);
}

} // namespace Records
