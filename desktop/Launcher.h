// The one entry point of the game's desktop library. The launcher program loads that library only
// after it has set its signal handlers, finds this function by name and hands it the command line.
#pragma once

#include <atomic>

extern "C" {

// Plays the game in a window and returns the launcher's exit status. `gameIsRunning` turns true
// once the game loop runs, and from then on the loop stops, saves and closes when `stopRequested`
// turns true; the launcher's signal handlers read the one and set the other. A loop that does not
// come back within seconds, as one that waits on a display that no longer answers, does not hold
// the end up: the process then ends here, with what the game wrote committed.
int rokuzanePlay(int argc, char** argv, std::atomic<bool>& gameIsRunning,
                 const std::atomic<bool>& stopRequested);
}

namespace desktop {

using PlayEntryPoint = decltype(&rokuzanePlay);

// The name under which the launcher finds it.
constexpr const char* kPlayEntryPoint = "rokuzanePlay";

} // namespace desktop
