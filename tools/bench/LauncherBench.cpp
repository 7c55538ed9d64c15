// The real launcher with the late save, seen from outside: on a display large enough for a window
// of 750 x 1334, and with a sound device that takes its samples and plays nothing.
#include "tools/playtest/Driver.h"
#include "tools/playtest/Saves.h"
#include "tools/playtest/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace playtest;
using namespace std::chrono_literals;

namespace {

constexpr engine::Size kDisplaySize{900, 1500};
constexpr auto kTitleTime = 6s;
constexpr std::chrono::duration<double> kTimeWatched = 3s;

// Every list, the fullest popups, the longest comic and the costume room.
constexpr std::string_view kTour[] = {
    "ARTIFACT",     "PET",        "SHOP",       "CASH",       "QUEST",      "STAT_MAIN",
    "btn_x.png",    "MENU",       "STORY",      "CLEAR_1000", "CLEAR_1000", "CLEAR_1000",
    "CLEAR_1000",   "CLEAR_1000", "CLEAR_1000", "CLEAR_1000", "btn_x.png",  "btn_x.png",
    "COSTUME_JOIN", "BODY",       "CAPE",       "CLOSE",      "QUEST"};
constexpr std::chrono::duration<double> kTimeAtEachStop = 0.5s;
constexpr std::chrono::duration<double> kTimeToChangeRooms = 2s;

auto timeAfter(std::string_view button)
{
    return button == "COSTUME_JOIN" || button == "CLOSE" ? kTimeToChangeRooms : kTimeAtEachStop;
}

// Leaves the late save in the folder, and tells where the tour's buttons are.
std::vector<engine::Vec2> rehearse(const TemporaryFolder& dataDir)
{
    Driver game({.dataDir = dataDir.path()});
    prepareSave(Save::Late);
    game.start();
    std::vector<engine::Vec2> places;
    for (const std::string_view button : kTour) {
        places.push_back(game.button(button).centre);
        game.tap(places.back());
        game.wait(timeAfter(button).count());
    }
    return places;
}

Process launch(const VirtualDisplay& display, const TemporaryFolder& dataDir)
{
    return Process({"env", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                    builtProgram("rokuzane"), "--data-dir", dataDir.path()});
}

double processorSeconds(const Process& process)
{
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process.id(), &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double peakMegabytes(const Process& process)
{
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

// From starting the program to its pixels on the screen.
void firstFrame(benchmark::State& state)
{
    const TemporaryFolder dataDir;
    rehearse(dataDir);
    const VirtualDisplay display(kDisplaySize);
    for ([[maybe_unused]] auto iteration : state) {
        eventually([&display] { return display.isBlank(); });
        const auto start = std::chrono::steady_clock::now();
        Process game = launch(display, dataDir);
        eventually([&] { return !display.isBlank() || game.hasEnded(); }, 1ms);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (game.hasEnded()) {
            state.SkipWithError(game.errors().c_str());
            break;
        }
    }
}
BENCHMARK(firstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void tourInAWindow(benchmark::State& state)
{
    const TemporaryFolder dataDir;
    const std::vector<engine::Vec2> places = rehearse(dataDir);
    const VirtualDisplay display(kDisplaySize);
    Process game = launch(display, dataDir);
    std::this_thread::sleep_for(kTitleTime);
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t stop = 0; stop < places.size(); ++stop) {
            display.click(places[stop]);
            std::this_thread::sleep_for(timeAfter(kTour[stop]));
        }
    }
    const double before = processorSeconds(game);
    std::this_thread::sleep_for(kTimeWatched);
    state.counters["busyPercent"] = 100 * (processorSeconds(game) - before) / kTimeWatched.count();
    state.counters["peakMB"] = peakMegabytes(game);
}
BENCHMARK(tourInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
