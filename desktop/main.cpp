// The launcher: the game in a desktop window.
#include "desktop/CommandLine.h"
#include "desktop/DataDirectory.h"
#include "desktop/Device.h"
#include "engine/Renderer.h"
#include "engine/Window.h"

#include <atomic>
#include <csignal>
#include <stdexcept>

namespace {

constexpr const char* kWindowTitle = "勇者ロクザネ";

std::atomic<bool> stopRequested = false;

void stopOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopRequested = true; });
}

int play(const desktop::CommandLine& commandLine, bool wholeFrames)
{
    stopOnSignals();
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
