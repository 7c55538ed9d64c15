// The records that outlast revivals. They live in the store alone, and read back within a range
// that is safe to count on from.
#pragma once

#include <optional>

namespace Records {

std::optional<int> highestFloor(); // nothing before the first climb
void setHighestFloor(int floor);

int totalFloors(); // climbed in all lives
void setTotalFloors(int floors);

int lifeNumber(); // 1 until the first revival
void setLifeNumber(int life);

} // namespace Records
