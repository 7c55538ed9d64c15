// What a frame pays for saving: the few values of a purchase, committed as one transaction.
#include "engine/Store.h"
#include "engine/StoreFile.h"
#include "tools/playtest/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

void storeCommit(benchmark::State& state)
{
    const playtest::TemporaryFolder folder;
    engine::Store store(std::make_unique<engine::StoreFile>(folder / "save.db", true));
    int purchases = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++purchases;
        store.setText("gold", std::to_string(purchases));
        store.setInt("level", purchases);
        store.flush();
        store.commit();
    }
}
BENCHMARK(storeCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
