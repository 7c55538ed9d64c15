// The stand-in for the game server and the in-app server: real HTTP on a free port of 127.0.0.1.
// While it lives, it takes the place in the settings of whichever of the two is not set; with both
// set it does not start. It serves this launch of the game alone: the address that it puts in the
// settings ends in a key made for the launch, and a request without it is refused.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class LocalServers {
public:
    using Clock = std::chrono::steady_clock;

    // Make it after the engine, whose clock tells it the day, and let it go before the engine.
    // Cloud saves and attendance are kept in `dataDir`; an empty path keeps them in memory. The
    // time that callers are given to ask and to take the answer is read from `now`: the steady
    // clock, or in tests one that they set.
    explicit LocalServers(const std::filesystem::path& dataDir,
                          Clock::time_point (*now)() = Clock::now);
    ~LocalServers();

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::vector<std::string*> filledSettings_;
};

} // namespace desktop
