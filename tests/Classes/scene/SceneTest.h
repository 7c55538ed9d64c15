// The fixture of the game scene's tests: saves prepared for a moment of the climb, and a look at
// what no label tells.
#pragma once

#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Monster.h"
#include "engine/Texture.h"
#include "tests/support/GameTest.h"
#include "tests/support/Wardrobe.h"

class SceneTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr double kFewFrames = 0.06;

    static HelloWorld& world() { return *HelloWorld::getInstance(); }

    // Closes a game that runs, and prepares a fresh monster at that place. The hero keeps his
    // weapon: the first, which deals about 50, unless he is armed.
    void placeAt(int floor, int step)
    {
        if (game.isRunning())
            game.close();
        skipTutorial();
        game.setPlain("comic", true);
        game.setPlain("k_wx3", std::string("0"));
        game.setPlain("k_yz", false);
        prepare({{"k_de", std::to_string(floor)}, {"k_ef", std::to_string(step)}});
    }
    void startAt(int floor, int step)
    {
        placeAt(floor, step);
        game.start();
    }
    // The prepared monster falls to the first blow, except on floor 1.
    void weakenMonster() { game.setPlain("k_wx3", std::string("1")); }
    void armHero() { prepare({{"k_gh", "53"}}); }

    void ownOnly(const std::vector<Costume>& costumes)
    {
        game.set("k_opq", ownedCostumes(costumes));
    }

    void waitForFight()
    {
        game.waitUntil([] { return world().hero->heroState == HERO_ATTACKING; });
    }
    void waitForKill()
    {
        game.waitUntil([] { return world().monster && world().monster->isDead; });
    }
    // Until the hero is at the top of the stairs, from the kill that opens them.
    static bool isClimbing() { return !world().monster || world().monster->isDead; }
    // How a game that was started ends, to be started again.
    enum class Ending { Close, Kill };
    void end(Ending ending) { ending == Ending::Kill ? game.kill() : game.close(); }
    // From the floor's last monster to the top of the stairs.
    void climbTo(int floor)
    {
        placeAt(floor - 1, 5);
        weakenMonster();
        game.start();
        game.waitUntil([] { return !world().monster; });
        game.waitUntil([] { return world().monster != nullptr; });
    }
    double secondsUntil(const std::function<bool()>& done)
    {
        int frames = -1;
        game.waitUntil([&] {
            ++frames;
            return done();
        });
        return frames * game.engine().frameInterval();
    }

    // The sprites in view whose picture's path holds the fragment.
    static std::vector<const engine::Sprite*> sprites(std::string_view fragment)
    {
        std::vector<const engine::Sprite*> found;
        engine::stage().visitShown([&](const engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            if (sprite && sprite->texture() &&
                sprite->texture()->path().find(fragment) != std::string::npos)
                found.push_back(sprite);
        });
        return found;
    }
    static bool showsPicture(std::string_view fragment) { return !sprites(fragment).empty(); }
};
