// The statistics: the hero as he is dressed, four figures that follow the game, and everything that
// the player has collected. It changes nothing.
#pragma once

#include "Classes/popups/Popup.h"

class StatPopup : public Popup {
public:
    StatPopup();

private:
    void addHero();
    void addFigures();
    void addArtifacts();
    void addPets();
    void addCostumes();
    engine::Handle<engine::Label> addFigure(int line, std::string name); // gives the value's label
    void addHeading(std::string_view key, float height);
    void addLevelBox(engine::Vec2 at, std::string_view icon, int level, int maxLevel);
    void scheduleStatDraw();

    const bool hasChick_; // like the boxes, as it was at the opening
    engine::Handle<engine::Label> floorLabel_;
    engine::Handle<engine::Label> damageLabel_;
    engine::Handle<engine::Label> incomeLabel_;
    engine::Handle<engine::Label> killGoldLabel_;
};
