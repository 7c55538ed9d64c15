#include "desktop/StopWatchdog.h"

#include "engine/Engine.h"
#include "engine/Store.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A stop comes while the game is held up, for longer than the watchdog gives the loop, by a frame
// that waits on a slow disk rather than on the display. The frame writes a value and lets go.
[[noreturn]] void stopWhileAFrameTakesLong(const std::string& dataDir)
{
    engine::Engine engine({.dataDir = dataDir, .simulated = false});
    const std::atomic<bool> stopRequested = true;
    std::unique_lock frame(engine.gameAtWork());
    const desktop::StopWatchdog watchdog(
        engine, stopRequested, [](bool saved) { return saved ? EXIT_SUCCESS : EXIT_FAILURE; });
    std::this_thread::sleep_for(4s);
    engine::store().setInt("gold", 42);
    frame.unlock();
    std::this_thread::sleep_for(10s);
    std::_Exit(4); // the watchdog never ended the process
}

TEST(StopWatchdog, LetsAFrameThatTakesLongFinishAndEndsWithItsWritesSaved)
{
    const playtest::TemporaryFolder folder;
    EXPECT_EXIT(stopWhileAFrameTakesLong(folder / "data"), testing::ExitedWithCode(EXIT_SUCCESS),
                "^$");
    const engine::Engine reopened({.dataDir = folder / "data", .simulated = false});
    EXPECT_EQ(engine::store().getInt("gold"), 42);
}

} // namespace
