// The real game from the late save: what it costs to run, to draw and to build.
#include "Classes/rules/GameData.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Monster.h"
#include "engine/Renderer.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Saves.h"

#include <benchmark/benchmark.h>

using playtest::Driver;

namespace {

constexpr int kSecondsPlayed = 600;
constexpr int kFramesDrawn = 600;
constexpr double kSecondsToWalkIn = 5;
constexpr std::size_t kDigitsOfEndlessHp = 60;

void startLate(Driver& game)
{
    playtest::prepareSave(playtest::Save::Late);
    game.start();
}

// An iteration is one second of play, at 60 frames.
void playSeconds(benchmark::State& state, Driver& game)
{
    for ([[maybe_unused]] auto iteration : state)
        game.wait(1);
}

void lateGame(benchmark::State& state)
{
    Driver game;
    startLate(game);
    playSeconds(state, game);
}
BENCHMARK(lateGame)->Iterations(kSecondsPlayed)->Unit(benchmark::kMicrosecond);

// The artifacts with a low cap stay at it, so that the hero swings as often at either level.
void endlessFight(benchmark::State& state)
{
    Driver game;
    playtest::prepareSave(playtest::Save::Late);
    StoreKey::kArtifactLevels.setText(joinList(kAllArtifacts, [&state](E_ARTIFACT id) {
        const int cap = GameData::GetArtifactMaxLevel(id);
        return cap < 100 ? cap : static_cast<int>(state.range(0));
    }));
    game.start();
    const auto monster = HelloWorld::getInstance()->monster;
    monster->hp = monster->maxHp = std::string(kDigitsOfEndlessHp, '9');

    game.wait(kSecondsToWalkIn);
    playSeconds(state, game);
    if (monster->isDead)
        state.SkipWithError("the monster did not outlast the run");
}
BENCHMARK(endlessFight)
    ->ArgName("artifacts")
    ->Arg(10)
    ->Arg(99'999)
    ->Iterations(kSecondsPlayed)
    ->Unit(benchmark::kMicrosecond);

// A whole frame, its step included, of the screen that these buttons lead to: drawn whole, as it is
// when a scene comes up.
void drawnFrame(benchmark::State& state, std::initializer_list<std::string_view> wayThere)
{
    Driver game;
    startLate(game);
    for (const std::string_view button : wayThere) {
        game.tap(button);
        game.wait(kSecondsToWalkIn);
    }
    engine::Renderer renderer(engine::Redraw::Whole);
    for ([[maybe_unused]] auto iteration : state) {
        game.frame();
        benchmark::DoNotOptimize(renderer.draw(engine::stage()));
    }
}

void tenSeconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(kFramesDrawn)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(drawnFrame, quests, {"QUEST"})->Apply(tenSeconds);
BENCHMARK_CAPTURE(drawnFrame, artifacts, {"ARTIFACT"})->Apply(tenSeconds);
BENCHMARK_CAPTURE(drawnFrame, statistics, {"QUEST", "STAT_MAIN"})->Apply(tenSeconds);
BENCHMARK_CAPTURE(drawnFrame, menu, {"QUEST", "MENU"})->Apply(tenSeconds);
BENCHMARK_CAPTURE(drawnFrame, comicsOverMenu, {"QUEST", "MENU", "STORY"})->Apply(tenSeconds);
BENCHMARK_CAPTURE(drawnFrame, costumeRoom, {"COSTUME_JOIN"})->Apply(tenSeconds);

// A frame of the late game, its step included, drawn and scaled for a window of 546 x 972, as a
// laptop's screen shows it: drawn whole, or by regions.
void windowFrame(benchmark::State& state, engine::Redraw redraw)
{
    Driver game;
    startLate(game);
    engine::Renderer renderer(redraw);
    engine::ScaledFrame window;
    engine::Bitmap picture(546, 972);
    for ([[maybe_unused]] auto iteration : state) {
        game.frame();
        window.update(renderer.draw(engine::stage()), renderer.changed(), engine::viewOf(picture));
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK_CAPTURE(windowFrame, whole, engine::Redraw::Whole)->Apply(tenSeconds);
BENCHMARK_CAPTURE(windowFrame, regions, engine::Redraw::Changes)->Apply(tenSeconds);

// From the title of a fresh launch, with no picture or glyph at hand, to the first drawn frame.
void lateScene(benchmark::State& state)
{
    Driver game;
    playtest::prepareSave(playtest::Save::Late);
    engine::Renderer renderer;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.launch();
        state.ResumeTiming();
        engine::stage().replaceScene(HelloWorld::createScene());
        game.frame();
        benchmark::DoNotOptimize(renderer.draw(engine::stage()));
    }
}
BENCHMARK(lateScene)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
