/*
 * Draws every number from one shared generator, so the order of calls decides what each gets.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 instance;
    return instance;
}

} // namespace

int randomInt(int lowest, int highest)
{
    // The distribution requires ordered bounds; with `highest` below `lowest`, this returns
    // `lowest`.
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(generator());
}

double randomReal(double from, double below)
{
    return std::uniform_real_distribution(from, std::max(from, below))(generator());
}

void seedRandom(std::uint64_t seed)
{
    generator().seed(seed);
}

} // namespace engine
