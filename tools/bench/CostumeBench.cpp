// What the costume room asks of a frame: standing still, while every row for sale checks its price,
// and at a purchase, which updates all rows, dresses the hero and commits the save. Only the
// purchase is drawn, since it brings new pictures to decode.
#include "Classes/costume/CellCostume.h"
#include "Classes/costume/CostumeScene.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/Player.h"
#include "engine/Renderer.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Saves.h"

#include <benchmark/benchmark.h>

namespace {

void enterRoom(playtest::Driver& game)
{
    playtest::skipGuide();
    StoreKey::comicSeen(COMIC_COSTUME_ROOM).set(true);
    StoreKey::kGems.setText("1000000000");
    game.start();
    game.tap("COSTUME_JOIN");
    game.wait(2);
}

void costumeRoomFrame(benchmark::State& state)
{
    playtest::Driver game;
    enterRoom(game);
    for ([[maybe_unused]] auto iteration : state)
        game.frame();
}
BENCHMARK(costumeRoomFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the finger leaving the question's "yes" to that frame drawn, with the new pictures.
void costumePurchase(benchmark::State& state)
{
    playtest::Driver game;
    enterRoom(game);
    CostumeScene& room = *CostumeScene::getInstance();
    engine::Renderer renderer;
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        CellCostume& row = *room.vecCellCostume[1 + turn++ % (kCostumesPerPart - 1)];
        userInfo().costumeHave[row.costume.number][row.costume.part] = false;
        engine::textures().purgeUnused();
        room.showAskBuyCostume(row);
        const engine::Vec2 yes = game.button("popup_btn_yes.png").centre;
        game.fingerDown(yes);
        state.ResumeTiming();

        game.fingerUp(yes);
        game.frame();
        renderer.draw(engine::stage());
        if (row.costumeState() != CellCostume::WORN)
            state.SkipWithError("the costume was not bought");
    }
}
BENCHMARK(costumePurchase)->Unit(benchmark::kMillisecond);

} // namespace
