// The arithmetic under every blow and every price, on amounts of early, middle and late play.
#include "Classes/OruUtils.h"

#include <benchmark/benchmark.h>

namespace {

using Operation = std::string (*)(std::string_view, std::string_view, bool);

// Repeats the pattern up to the wanted length: 12 digits of "9182736450" are "918273645091". The
// patterns used here don't start with a zero, so the number has its full length.
std::string amount(std::int64_t digits, std::string_view pattern)
{
    std::string number;
    for (std::int64_t place = 0; place < digits; ++place)
        number += pattern[place % pattern.size()];
    return number;
}

void bigNumbers(benchmark::State& state, Operation operation, bool approx)
{
    const std::string a = amount(state.range(0), "9182736450");
    // One digit shorter than `a`, so the difference stays positive: for 6 digits, 918273 and
    // 73918.
    const std::string b = amount(state.range(0) - 1, "7391846205");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(operation(a, b, approx));
}

void shortForm(benchmark::State& state)
{
    const std::string gold = amount(state.range(0), "9182736450");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(OruUtils::convertNumberToShort(gold));
}

void usualLengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("digits")->Arg(6)->Arg(30)->Arg(86);
}

BENCHMARK_CAPTURE(bigNumbers, add, OruUtils::bigAddNum, true)->Apply(usualLengths);
BENCHMARK_CAPTURE(bigNumbers, subtract, OruUtils::bigSubNum, true)->Apply(usualLengths);
BENCHMARK_CAPTURE(bigNumbers, multiply, OruUtils::bigMulNum, true)->Apply(usualLengths);
// The same factors as the line above, so the two times show what `approx` changes.
BENCHMARK_CAPTURE(bigNumbers, multiplyExactly, OruUtils::bigMulNum, false)->Apply(usualLengths);
BENCHMARK(shortForm)->Apply(usualLengths);

} // namespace
