// The costume room, a scene of its own: six lists of costumes under a hero who walks on the spot in
// what the player has chosen. The battle does not go on meanwhile, and the Back key does nothing.
#pragma once

#include "Classes/scene/LiveInstance.h"
#include "Classes/scene/Look.h"
#include "engine/ColorLayer.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"

#include <array>
#include <vector>

class CellCostume;
class Popup;

namespace Model {
class Hero;
}

class CostumeScene : public engine::ColorLayer, public LiveInstance<CostumeScene> {
public:
    enum E_GAME_STATE : int { BODY, HEAD, HAND, FOOT, CAPE, JEWEL };

    static engine::Handle<engine::Scene> createScene();
    CostumeScene();
    ~CostumeScene() override;

    void changeGameState(E_GAME_STATE tab);
    void showAskBuyCostume(CellCostume& row);

    E_GAME_STATE gameState = HEAD;
    engine::Handle<Model::Hero> hero;
    std::vector<engine::Handle<CellCostume>> vecCellCostume;

private:
    void initUI();
    void createTable();
    void createHero();
    void showTable();
    void drawCostumeCoin();

    void onButtonTouched(OruNode::OruMenuItem& sender);
    void onChangeCostume();
    void onBuyCostumeConfirmed(CellCostume& row);
    void removeGachaPopup();

    engine::Size topAreaSize;
    engine::Handle<engine::Node> menu_;
    engine::Handle<engine::Label> gemLabel;
    std::array<engine::Handle<engine::ScrollView>, 6> tabViews;
    engine::Handle<Popup> question_;
};
