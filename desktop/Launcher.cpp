// The game in a desktop window, as the launcher program starts it.
#include "desktop/Launcher.h"

#include "desktop/CommandLine.h"
#include "desktop/DataDirectory.h"
#include "desktop/Device.h"
#include "desktop/FolderAsFound.h"
#include "desktop/StopWatchdog.h"
#include "engine/Application.h"
#include "engine/Renderer.h"
#include "engine/Store.h"
#include "engine/Window.h"

#include <sys/stat.h>

#include <iostream>
#include <mutex>
#include <stdexcept>

namespace {

constexpr const char* kWindowTitle = "勇者ロクザネ";
// The exit status of a game whose progress is kept in another file than the save, as another took
// the save's place in play.
constexpr int kSaveIsAnothers = 3;

// What a close that could not write the save says of the game's latest progress.
std::string unsaved()
{
    const engine::Store& store = engine::store();
    if (!store.isKeptInLog())
        return "the latest progress could not be saved, as " + store.troubleCause();
    return "the latest progress is kept in " + store.logPath() +
           ", as the save beside it cannot take it in now: " + store.troubleCause() +
           "; the next start takes it in once the save can be written";
}

// Says on standard error what the player must know of where the game's progress is, and gives
// the exit status.
int ending(const std::string& program, bool saved)
{
    const engine::Store& store = engine::store();
    std::string line;
    if (!store.keptIn().empty()) {
        line = engine::writablePath(engine::kSaveFile) +
               " is another file than this game's save, and was not written over; this "
               "game's progress is kept in " +
               store.keptIn();
    }
    if (!saved)
        line += (line.empty() ? "" : "; ") + unsaved();
    if (!line.empty())
        std::cerr << program + ": " + line + '\n';
    if (!saved)
        return EXIT_FAILURE;
    return store.keptIn().empty() ? EXIT_SUCCESS : kSaveIsAnothers;
}

// The settings of the game are a file. A pipe or a device could hold up the start for good.
void requireRegularFile(const std::string& settingsFile)
{
    struct stat status {};
    if (!settingsFile.empty() && stat(settingsFile.c_str(), &status) == 0 &&
        !S_ISREG(status.st_mode)) {
        throw desktop::unusableSettings(settingsFile, "it is not a regular file");
    }
}

int play(const desktop::CommandLine& commandLine, bool wholeFrames,
         std::atomic<bool>& gameIsRunning, const std::atomic<bool>& stopRequested)
{
    requireRegularFile(commandLine.settingsFile);
    const engine::EngineOptions options{
        .dataDir =
            commandLine.dataDir.empty() ? desktop::defaultDataDirectory() : commandLine.dataDir,
        .seed = std::nullopt,
        .simulated = false,
    };
    // Made first, so that it is gone last, once the device has let go of the folder.
    desktop::FolderAsFound folder(options.dataDir);
    desktop::Device device(options, desktop::SettingsFile(commandLine.settingsFile));
    // Until the window has gone too, which takes the display's answer.
    const desktop::StopWatchdog watchdog(
        device.engine(), stopRequested,
        [&commandLine](bool saved) { return ending(commandLine.get_name(), saved); });
    engine::Window window(kWindowTitle, options.screenSize,
                          wholeFrames ? engine::Redraw::Whole : engine::Redraw::Changes);
    device.launchGame();
    folder.keep();
    gameIsRunning = true;
    window.run(device.engine(), stopRequested);
    const std::lock_guard atWork(device.engine().gameAtWork());
    return ending(commandLine.get_name(), device.engine().close());
}

} // namespace

extern "C" int rokuzanePlay(int argc, char** argv, std::atomic<bool>& gameIsRunning,
                            const std::atomic<bool>& stopRequested)
{
    desktop::CommandLine commandLine(
        "rokuzane", "Rokuzane, an idle role-playing game. The mouse is the finger; Esc is Back.",
        "$XDG_DATA_HOME/rokuzane");
    bool wholeFrames = false;
    commandLine.add_flag("--whole-frames", wholeFrames,
                         "Draws every frame whole, not just where it changed, to compare");
    return commandLine.execute(
        argc, argv, [&] { return play(commandLine, wholeFrames, gameIsRunning, stopRequested); });
}
