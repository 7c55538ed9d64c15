// The launcher: a small program that sets its signal handlers before anything else, and only then
// loads the game's library (the game and its hundred libraries take a while to load) and plays.
#include "desktop/Launcher.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::atomic<bool> gameIsRunning = false;
std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

// Until the game runs there is nothing to save, and the start may be waiting on something slow (a
// display that does not answer, say): a signal then ends the program on the spot. Later it asks
// the game loop to stop, save and close.
void onStopSignal(int)
{
    if (!gameIsRunning)
        _exit(EXIT_SUCCESS);
    stopRequested = true;
}

// The game's entry point, or null once it has said on standard error why there is none. The game's
// library is found beside this program, not wherever the environment points.
desktop::PlayEntryPoint loadGame()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "rokuzane: cannot find the game: %s\n", error.message().c_str());
        return nullptr;
    }
    void* game = dlopen((program.parent_path() / GAME_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entryPoint = game ? dlsym(game, desktop::kPlayEntryPoint) : nullptr;
    if (!entryPoint) {
        std::fprintf(stderr, "rokuzane: cannot load the game: %s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<desktop::PlayEntryPoint>(entryPoint);
}

} // namespace

int main(int argc, char** argv)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, onStopSignal);
    const desktop::PlayEntryPoint play = loadGame();
    return play ? play(argc, argv, gameIsRunning, stopRequested) : EXIT_FAILURE;
}
