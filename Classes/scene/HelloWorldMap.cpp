// The endless band of tiles behind the battle, which scrolls while the hero walks.
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kScrollPerFrame = 3;

struct Mood {
    bool hell;
    int everyFloors;
    std::string_view tiles;
    int variants;
};
// The first that fits a floor is its mood.
constexpr Mood kMoods[] = {
    {false, 100, "Assets/bg/bg_3_", 4},     {false, 10, "Assets/bg/bg_2_", 4},
    {false, 1, "Assets/bg/bg_1_", 4},       {true, 1000, "Assets/bg/bg_1000_", 4},
    {true, 100, "Assets/bg/bg_hell_3_", 3}, {true, 10, "Assets/bg/bg_hell_2_", 3},
    {true, 1, "Assets/bg/bg_hell_1_", 3},
};

const Mood& moodOf(int floor)
{
    return *std::ranges::find_if(kMoods, [floor](const Mood& mood) {
        return mood.hell == (floor >= kLastPrisonFloor) && floor % mood.everyFloors == 0;
    });
}

} // namespace

// The band covers the screen with a whole tile to spare: three tiles on a phone.
void HelloWorld::createMap()
{
    const Mood& mood = moodOf(userInfo().getFloor());
    float x = 0;
    do {
        auto tile = make<Sprite>(numberedPicture(mood.tiles, randomInt(1, mood.variants)));
        mapTiles.push_back(addChild(tile, {Vec2{x, visibleSize.height}, kTopLeft}));
        mapSize = tile->size();
        x += mapSize.width;
    } while (mapSize.width > 0 && x < visibleSize.width + mapSize.width);
}

void HelloWorld::removeMap()
{
    for (const auto& tile : std::exchange(mapTiles, {}))
        tile->removeFromParent();
    textures().purgeUnused();
}

void HelloWorld::update(float /*seconds*/)
{
    moveMap();
}

void HelloWorld::moveMap()
{
    for (const auto& tile : mapTiles)
        tile->setPosition(tile->position() - Vec2{kScrollPerFrame, 0});
    if (mapTiles.front()->position().x <= -mapSize.width)
        recycleMap();
}

void HelloWorld::recycleMap()
{
    mapTiles.front()->setPosition(mapTiles.back()->position() + Vec2{mapSize.width, 0});
    std::rotate(mapTiles.begin(), mapTiles.begin() + 1, mapTiles.end());
}
