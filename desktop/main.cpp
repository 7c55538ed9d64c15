// The launcher: the game in a desktop window.
#include "desktop/CommandLine.h"
#include "desktop/DataDirectory.h"
#include "desktop/Device.h"
#include "engine/Renderer.h"
#include "engine/Window.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <stdexcept>

namespace {

constexpr const char* kWindowTitle = "勇者ロクザネ";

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

// Set before anything else of the program runs, so that no signal finds it without a handler.
const bool stopsOnSignals = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, onStopSignal);
    return true;
}();

// The settings of the game are a file. A pipe or a device could hold up the start for good.
void requireRegularFile(const std::string& settingsFile)
{
    struct stat status {};
    if (!settingsFile.empty() && stat(settingsFile.c_str(), &status) == 0 &&
        !S_ISREG(status.st_mode)) {
        throw std::runtime_error("cannot use the settings file " + settingsFile +
                                 ": it is not a regular file");
    }
}

int play(const desktop::CommandLine& commandLine, bool wholeFrames)
{
    requireRegularFile(commandLine.settingsFile);
    const engine::EngineOptions options{
        .dataDir =
            commandLine.dataDir.empty() ? desktop::defaultDataDirectory() : commandLine.dataDir,
        .seed = std::nullopt,
        .simulated = false,
    };
    desktop::Device device(options, commandLine.settingsFile);
    engine::Window window(kWindowTitle, options.screenSize,
                          wholeFrames ? engine::Redraw::Whole : engine::Redraw::Changes);
    device.launchGame();
    gameIsRunning = true;
    window.run(device.engine(), stopRequested);
    if (!device.engine().close())
        throw std::runtime_error("the latest progress could not be saved");
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    desktop::CommandLine commandLine(
        "rokuzane", "Rokuzane, an idle role-playing game. The mouse is the finger; Esc is Back.",
        "$XDG_DATA_HOME/rokuzane");
    bool wholeFrames = false;
    commandLine.add_flag("--whole-frames", wholeFrames,
                         "Draws every frame whole, not just where it changed, to compare");
    return commandLine.execute(argc, argv,
                               [&] { return play(commandLine, wholeFrames); });
}
