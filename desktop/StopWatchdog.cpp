#include "desktop/StopWatchdog.h"

#include "engine/Store.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <utility>

namespace desktop {
namespace {

using namespace std::chrono_literals;

// A signal handler can't wake a thread, so the watchdog looks now and then.
constexpr auto kLookEvery = 100ms;
// The loop sees a stop within a frame, or a quarter of a second in the background, and closing
// takes a fraction of a second more.
constexpr auto kGrace = 2s;

} // namespace

StopWatchdog::StopWatchdog(engine::Engine& engine, const std::atomic<bool>& stopRequested,
                           std::function<int(bool saved)> ending)
    : engine_(engine), stopRequested_(stopRequested), ending_(std::move(ending)),
      thread_([this] { watch(); })
{}

StopWatchdog::~StopWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        gameReturned_ = true;
    }
    returned_.notify_one();
    thread_.join();
}

void StopWatchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!gameReturned_ && !stopRequested_)
        returned_.wait_for(lock, kLookEvery);
    if (!returned_.wait_for(lock, kGrace, [this] { return gameReturned_; }))
        endTheProcess();
}

// Only the display's calls are waited in without the game held, so a frame or a close that takes
// long, as on a slow disk, is let finish: its writes are not lost, and ending it midway would not
// end the process any sooner. The game is then held to the end, so that no frame starts after the
// commit.
void StopWatchdog::endTheProcess()
{
    const std::lock_guard game(engine_.gameAtWork());
    _exit(ending_(engine::store().commitAndSync()));
}

} // namespace desktop
