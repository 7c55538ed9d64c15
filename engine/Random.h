// The game's only source of chance, so a run can be repeated from its seed.
#pragma once

#include <cstdint>

namespace engine {

int randomInt(int lowest, int highest); // both included
double randomReal(double from, double below);

// Each engine does this as it starts.
void seedRandom(std::uint64_t seed);

} // namespace engine
