// What the rules need of the game that is on screen. The game scene implements it; this class
// itself is the game that is not running: no rows, no buff, nothing to stop.
#pragma once

#include "Classes/rules/GameTypes.h"

#include <string_view>

class RunningGame {
public:
    RunningGame() = default;
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    virtual ~RunningGame(); // steps down if it is still the current one

    static RunningGame& current();
    static void setCurrent(RunningGame* game); // null for none

    // A view of the `earnMoney` of this quest's row; empty without a row. Asked on every kill.
    virtual std::string_view questPay(E_QUEST /*quest*/) const { return {}; }
    virtual E_PRINCESS_BUFF heroBuff() const { return BUFF_NONE; }

    // The steps of a cloud load. Once stopped, no action, timer or row of the scene may touch the
    // player's record or the store again: both are about to hold another game.
    virtual void hideLoadingOverlay() {}
    virtual void stopForCloudLoad() {}
    virtual void restartFromTitle() {}
};
