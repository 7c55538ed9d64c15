// The statistics: the hero as he is dressed, four figures that follow the game, and everything that
// the player has collected. It changes nothing.
#pragma once

#include "Classes/popups/Popup.h"

#include <array>

class StatPopup : public Popup {
public:
    StatPopup();

private:
    void addHero();
    void addFigures();
    void addArtifacts();
    void addPets();
    void addCostumes();
    void addHeading(std::string_view key, float height);
    void addLevelBox(engine::Vec2 at, std::string_view icon, int level, int maxLevel);
    void scheduleStatDraw();

    std::array<engine::Handle<engine::Label>, 4> values_;
};
