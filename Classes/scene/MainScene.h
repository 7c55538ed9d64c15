// The title: a splash, the opening comic on the first launch, the update notice once for each
// version, and then the game.
#pragma once

#include "Classes/scene/LiveInstance.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

class MainScene : public engine::Node, public LiveInstance<MainScene> {
public:
    static engine::Handle<engine::Scene> createScene();
    MainScene();
    ~MainScene() override;

private:
    void startSplash();
    void finishSplash();
    void showTutorial(); // the opening comic
    void showUpdate();
    void startGame();

    engine::Handle<engine::Sprite> titleSprite;
};
