#include "desktop/StopWatchdog.h"

#include "engine/Store.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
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
// For the game to finish what it is doing, unless that is what never ends.
constexpr auto kPatience = 1s;

} // namespace

StopWatchdog::StopWatchdog(engine::Engine& engine, const std::atomic<bool>& stopRequested,
                           std::string unsavedLine)
    : engine_(engine), stopRequested_(stopRequested), unsavedLine_(std::move(unsavedLine)),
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

// The game is held to the end, so that no frame starts after the commit; and as every frame
// commits as one transaction, the save is whole even if the game never comes to rest.
void StopWatchdog::endTheProcess()
{
    const std::unique_lock game(engine_.gameAtWork(), kPatience);
    const bool saved = game.owns_lock() && engine::store().commitAndSync();
    if (!saved)
        std::fprintf(stderr, "%s\n", unsavedLine_.c_str());
    _exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace desktop
