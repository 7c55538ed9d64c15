// The real launcher with the late save, seen from outside: on a display large enough for a window
// of 750 x 1334, and with a sound device that takes its samples and plays nothing.
#include "engine/Clock.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Saves.h"
#include "tools/playtest/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace playtest;
using namespace std::chrono_literals;

namespace {

constexpr engine::Size kDisplaySize{900, 1500};
// Where a player leaves the game open: a window of 546 x 972 on a laptop's screen.
constexpr engine::Size kLaptopScreen{1920, 1080};
constexpr auto kTitleTime = 6s;
constexpr std::chrono::duration<double> kTimeWatched = 3s;
constexpr std::chrono::duration<double> kMinuteWatched = 60s;
constexpr std::chrono::duration<double> kWhileWatched = 30s;

// Every list, the fullest popups, the longest comic, and a purchase in the costume room.
// clang-format off
constexpr std::string_view kTour[] = {
    "ARTIFACT", "PET", "SHOP", "CASH", "STAT_MAIN", "btn_x.png",
    "MENU", "STORY", "CLEAR_1000",
    "CLEAR_1000", "CLEAR_1000", "CLEAR_1000", "CLEAR_1000", "CLEAR_1000", "CLEAR_1000",
    "btn_x.png", "btn_x.png",
    "COSTUME_JOIN", "BODY", "btn_gift_bg.png", "popup_btn_yes.png", "CLOSE", "QUEST"};
// clang-format on

std::chrono::duration<double> timeAfter(std::string_view button)
{
    const bool changesRooms = button == "COSTUME_JOIN" || button == "CLOSE";
    return changesRooms ? 2s : 0.5s;
}

std::vector<engine::Vec2> rehearseTour()
{
    Driver game;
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

// With the notice read, and saved just now, so that no popup tells of an absence.
void leaveLateSave(const TemporaryFolder& dataDir)
{
    Driver game({.dataDir = dataDir.path()});
    engine::wallClock().set(std::time(nullptr));
    prepareSave(Save::Late);
    game.start();
}

std::string costumesIn(const TemporaryFolder& dataDir)
{
    const Driver game({.dataDir = dataDir.path()});
    return game.get("k_opq").value_or("");
}

// Through `through`, where it is not empty, as a program that runs the next.
std::vector<std::string> launcher(const VirtualDisplay& display, const TemporaryFolder& dataDir,
                                  std::vector<std::string> options = {},
                                  std::vector<std::string> through = {})
{
    std::vector<std::string> command = std::move(through);
    command.insert(command.end(),
                   {"env", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                    builtProgram("rokuzane"), "--data-dir", dataDir.path()});
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

Process launch(const VirtualDisplay& display, const TemporaryFolder& dataDir,
               std::vector<std::string> options = {})
{
    return Process(launcher(display, dataDir, std::move(options)));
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
    leaveLateSave(dataDir);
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
    const std::vector<engine::Vec2> places = rehearseTour();
    const TemporaryFolder dataDir;
    leaveLateSave(dataDir);
    const std::string costumesBefore = costumesIn(dataDir);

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

    game.signal(SIGTERM);
    if (game.wait() != 0 || costumesIn(dataDir) == costumesBefore)
        state.SkipWithError("the tour did not reach the costume room");
}
BENCHMARK(tourInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A minute of the late game left to itself, drawn whole and drawn by regions: two launchers at the
// same time, each on a display of its own, so that a busy machine weighs on both alike.
void minuteInAWindow(benchmark::State& state)
{
    const TemporaryFolder wholeData;
    const TemporaryFolder regionData;
    leaveLateSave(wholeData);
    leaveLateSave(regionData);
    const VirtualDisplay wholeDisplay(kLaptopScreen);
    const VirtualDisplay regionDisplay(kLaptopScreen);
    double wholeSeconds = 0;
    double regionSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Process whole = launch(wholeDisplay, wholeData, {"--whole-frames"});
        Process regions = launch(regionDisplay, regionData);
        std::this_thread::sleep_for(kTitleTime);
        const double wholeBefore = processorSeconds(whole);
        const double regionsBefore = processorSeconds(regions);
        std::this_thread::sleep_for(kMinuteWatched);
        wholeSeconds += processorSeconds(whole) - wholeBefore;
        regionSeconds += processorSeconds(regions) - regionsBefore;
        if (whole.hasEnded() || regions.hasEnded()) {
            state.SkipWithError("a launcher ended early");
            return;
        }
    }
    const double minutes = static_cast<double>(state.iterations()) * kMinuteWatched.count() / 60;
    state.counters["wholeCpuSecondsAMinute"] = wholeSeconds / minutes;
    state.counters["regionCpuSecondsAMinute"] = regionSeconds / minutes;
    state.counters["regionsAgainstWhole"] = regionSeconds / wholeSeconds;
}
BENCHMARK(minuteInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The ways to the screen that a player's machine may take for the same picture.
struct Way {
    std::string_view name;
    int depth;
    Visuals visuals;
    bool graphicsDevice; // whose OpenGL runs in software
};
constexpr Way kWays[] = {
    {"Direct", 24, Visuals::WithAlpha, false},
    {"Deep", 30, Visuals::WithAlpha, false},
    {"SoftwareGl", 24, Visuals::WithAlpha, true},
    {"DeepRenderer", 30, Visuals::OnlyItsDepth, false},
};

// The late game left to itself on each way at the same time, each on a display of its own, so
// that a busy machine weighs on all alike: straight into the window's pixels on 24 bits, on 30
// bits that offer a visual of 32, beside a graphics device whose OpenGL runs in software, and
// through a renderer on 30 bits that offer no other visual.
void eachWayToTheScreen(benchmark::State& state)
{
    struct Sitting {
        TemporaryFolder dataDir;
        std::unique_ptr<VirtualDisplay> display;
        std::unique_ptr<Process> game;
        double before = 0;
    };
    std::vector<Sitting> sittings(std::size(kWays));
    for (std::size_t way = 0; way < sittings.size(); ++way) {
        leaveLateSave(sittings[way].dataDir);
        sittings[way].display =
            std::make_unique<VirtualDisplay>(kLaptopScreen, kWays[way].depth, kWays[way].visuals);
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t way = 0; way < sittings.size(); ++way) {
            Sitting& sitting = sittings[way];
            sitting.game = std::make_unique<Process>(launcher(
                *sitting.display, sitting.dataDir, {},
                kWays[way].graphicsDevice ? std::vector{builtProgram("with-a-graphics-device")}
                                          : std::vector<std::string>{}));
        }
        std::this_thread::sleep_for(kTitleTime);
        for (Sitting& sitting : sittings)
            sitting.before = processorSeconds(*sitting.game);
        std::this_thread::sleep_for(kWhileWatched);
        for (std::size_t way = 0; way < sittings.size(); ++way) {
            Sitting& sitting = sittings[way];
            if (sitting.game->hasEnded()) {
                state.SkipWithError("a launcher ended early");
                return;
            }
            const std::string name = "on" + std::string(kWays[way].name);
            state.counters[name + "Percent"] =
                100 * (processorSeconds(*sitting.game) - sitting.before) / kWhileWatched.count();
            state.counters[name + "PeakMB"] = peakMegabytes(*sitting.game);
            // Ends in "546x972".
            const std::string geometry =
                sitting.display->xdotool({"getwindowgeometry", sitting.display->gameWindow()});
            const std::size_t size = geometry.rfind(' ') + 1;
            state.counters[name + "Width"] = std::stoi(geometry.substr(size));
            state.counters[name + "Height"] =
                std::stoi(geometry.substr(geometry.find('x', size) + 1));
        }
    }
}
BENCHMARK(eachWayToTheScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
