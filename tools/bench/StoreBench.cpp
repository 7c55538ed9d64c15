// What a frame pays for saving: the few values of a purchase, committed as one transaction, and
// what a sync of them to the disk costs, with its look at whether the save is still where it was.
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

void storeSync(benchmark::State& state)
{
    const playtest::TemporaryFolder folder;
    engine::Store store(std::make_unique<engine::StoreFile>(folder / "save.db", true));
    store.share();
    int purchases = 0;
    for ([[maybe_unused]] auto iteration : state) {
        store.setInt("level", ++purchases);
        store.commitAndSync();
    }
}
BENCHMARK(storeSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What each sync adds, side by side with it: a look at whether the path still names the save.
void storeSyncsLookAtThePath(benchmark::State& state)
{
    const playtest::TemporaryFolder folder;
    engine::StoreFile file(folder / "save.db", true);
    file.load();
    file.share();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(file.whereabouts());
}
BENCHMARK(storeSyncsLookAtThePath)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
