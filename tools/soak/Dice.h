// The tester's own chance, apart from the game's so that neither disturbs the other.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace soak {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    // Both included.
    int between(int lowest, int highest)
    {
        return std::uniform_int_distribution(lowest, highest)(generator_);
    }
    float upTo(float limit) { return std::uniform_real_distribution(0.0f, limit)(generator_); }
    bool oneIn(int odds) { return between(1, odds) == 1; }
    std::size_t index(std::size_t size)
    {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(generator_);
    }

    // From a range that is not empty.
    template <class Range>
    auto& pick(Range& range)
    {
        return *std::next(std::begin(range), index(std::size(range)));
    }

    // From a table whose rows have a `weight`.
    template <class Table>
    const auto& pickByWeight(const Table& table)
    {
        int total = 0;
        for (const auto& row : table)
            total += row.weight;
        auto row = std::begin(table);
        for (int roll = between(1, total); roll > row->weight; ++row)
            roll -= row->weight;
        return *row;
    }

private:
    std::mt19937_64 generator_;
};

} // namespace soak
