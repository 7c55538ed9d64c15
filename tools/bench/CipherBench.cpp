// What reading or writing one value of the save costs, from the game through to OpenSSL. The floor
// and the counters pay it on every read.
#include "Classes/OruAes256.h"
#include "desktop/StandIns.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

void encipher(benchmark::State& state)
{
    const engine::Engine engine;
    const desktop::StandIns standIns("");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(OruAes256::Encrypt("1234"));
}
BENCHMARK(encipher);

void decipher(benchmark::State& state)
{
    const engine::Engine engine;
    const desktop::StandIns standIns("");
    const std::string sealed = OruAes256::Encrypt("1234");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(OruAes256::Decrypt(sealed));
}
BENCHMARK(decipher);

} // namespace
