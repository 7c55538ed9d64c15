// Sees that a stop that was asked for ends the game within a few seconds, whatever its display
// does. The game loop stops by itself as a rule, but while the display does not answer it waits in
// the display's calls and never looks. The watchdog then finds the game between two pieces of work,
// commits what it wrote, as the end of its frame would have, and ends the process with the status
// that the game would have ended with.
#pragma once

#include "engine/Engine.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

class StopWatchdog {
public:
    // Watches from now until it goes, which is when the game has returned. `ending` is told
    // whether the game's latest progress could be written, says on standard error what the player
    // must know of it, and gives the exit status.
    StopWatchdog(engine::Engine& engine, const std::atomic<bool>& stopRequested,
                 std::function<int(bool saved)> ending);
    StopWatchdog(const StopWatchdog&) = delete;
    StopWatchdog& operator=(const StopWatchdog&) = delete;
    ~StopWatchdog();

private:
    void watch();
    [[noreturn]] void endTheProcess();

    engine::Engine& engine_;
    const std::atomic<bool>& stopRequested_;
    const std::function<int(bool saved)> ending_;
    std::mutex mutex_;
    std::condition_variable returned_;
    bool gameReturned_ = false;
    std::thread thread_;
};

} // namespace desktop
