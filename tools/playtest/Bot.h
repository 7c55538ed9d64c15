// A player who climbs the tower by touches alone and decides from what the screen shows: he reads
// every story, turns down every offer and buys whatever lights up. He throws std::runtime_error
// when the battle stands still or the climb leads nowhere.
#pragma once

#include "tools/playtest/Driver.h"

#include <string>
#include <vector>

namespace playtest {

class Bot {
public:
    // Something that interrupted the climb: a comic by its name, an offer by its product, or
    // "guide".
    struct Sight {
        std::string name;
        int floor = 0;
    };

    explicit Bot(Driver& game) : game_(game) {} // which shows the game scene

    // Plays until that floor is entered and nothing covers the game.
    void climbTo(int floor);
    // Takes the plain revival from the artifact list, and waits for the new life.
    void revive();

    int shownFloor() const;
    const std::vector<Sight>& sights() const { return sights_; }

private:
    // Deals with whatever covers the game, and gives the screen that is left.
    Screen clearTheWay();
    void note(const std::string& sight);
    void tendQuests();
    void tendWeapon();
    void openTab(std::string_view name);
    void watchBattle();

    Driver& game_;
    std::vector<Sight> sights_;
};

} // namespace playtest
