/*
 * Plays the tutorial by making one move at a time until the step that the game scene reports has
 * changed. Each move reads the screen afresh, so nothing is remembered from one to the next.
 * `followGuide` compares step numbers only, and leaves the choice of what to tap to
 * `placeToPress`.
 */
#include "tools/playtest/GuideFollower.h"

#include "Classes/scene/HelloWorld.h"

#include <stdexcept>

using namespace engine;

namespace playtest {
namespace {

constexpr double kSecondsBetweenMoves = 0.25;
constexpr int kMostMovesInOneStep = 240;

std::optional<Vec2> placeUnderRedArrow()
{
    std::optional<Vec2> place;
    stage().visitShown([&place](const Node& node) {
        // The arrow hangs on what it points at, so the tap goes to the middle of its parent and
        // not to the arrow.
        if (node.name() == "tutorialArrow")
            place = node.parent()->worldBounds().centre();
    });
    return place;
}

std::optional<Vec2> placeToPress(const Screen& screen)
{
    // The order matters: a comic lies over the guide, so its page is turned before anything else
    // is tried.
    if (const auto page = screen.topmostButton("cutscene_next.png"))
        return page->centre;
    if (const auto next = screen.topmostButton("tutorial_next.png"))
        return next->centre;
    return placeUnderRedArrow();
}

} // namespace

int shownGuideStep()
{
    const HelloWorld* scene = HelloWorld::getInstance();
    return scene && scene->backState == HelloWorld::BACK_GUIDE ? scene->tutorialStep : 0;
}

void obeyGuide(Driver& game)
{
    if (const auto place = placeToPress(game.screen()))
        game.tap(*place);
    game.wait(kSecondsBetweenMoves);
}

void followGuide(Driver& game, int lastStep)
{
    for (int step = shownGuideStep(); step != 0 && step != lastStep; step = shownGuideStep()) {
        for (int moves = 0; shownGuideStep() == step; ++moves) {
            // With 0.25 seconds waited after each move, 240 moves give one step a minute of
            // waiting before it counts as stuck.
            if (moves == kMostMovesInOneStep)
                throw std::runtime_error("the guide is stuck at step " + std::to_string(step));
            obeyGuide(game);
        }
    }
}

} // namespace playtest
