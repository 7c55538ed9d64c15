// A trial in a process of its own. It starts from nothing but its seed, and however it ends (a
// failed check, a sanitizer's report, a crash or a hang) the parent is there to tell what it did.
#pragma once

#include "tools/playtest/Saves.h"
#include "tools/soak/Shared.h"
#include "tools/soak/Trial.h"

#include <sys/types.h>

#include <chrono>

namespace soak {

struct Setup {
    std::string name; // of the command
    std::uint64_t seed;
    std::string dataDir;
    std::string shotsDir;

    // Seeds take turns at the new, the middle and the late save.
    playtest::Save save() const;
    std::string title() const;
};

class Child {
public:
    // The parent must run no game, since its threads would not come along.
    Child(Setup setup, const std::function<void(Trial&)>& play);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // Each waits for the end. False, with the failure printed, when it is not the one intended.
    bool finish();
    bool killAfter(int notes, std::chrono::microseconds delay);

private:
    [[noreturn]] void run(const std::function<void(Trial&)>& play) const;
    void saveShot(Trial& trial) const;
    bool hasEnded(int waitOptions);
    bool reportFailure() const;

    Setup setup_;
    Shared<Journal> journal_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace soak
