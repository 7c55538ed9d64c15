// The game's only source of chance, so a run can be repeated from its seed.
#pragma once

namespace engine {

int randomInt(int lowest, int highest); // both included
double randomReal(double from, double below);

} // namespace engine
