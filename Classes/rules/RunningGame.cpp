/*
 * Keeps a bare pointer to the current game, not owned here, and falls back on an inert object
 * while it is null.
 */
#include "Classes/rules/RunningGame.h"

namespace {

RunningGame* currentGame = nullptr;

} // namespace

RunningGame::~RunningGame()
{
    if (currentGame == this)
        currentGame = nullptr;
}

RunningGame& RunningGame::current()
{
    static RunningGame none;
    return currentGame != nullptr ? *currentGame : none;
}

void RunningGame::setCurrent(RunningGame* game)
{
    currentGame = game;
}
