// The game scene's doors to the costume room, the statistics and the missions.
#include "Classes/costume/CostumeScene.h"
#include "Classes/costume/QuestPopup.h"
#include "Classes/costume/StatPopup.h"
#include "Classes/rules/DataManager.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;

namespace {
constexpr float kEntranceFadeSeconds = 1.5f;
}

void HelloWorld::startJoinCostumeShop()
{
    DataManager::saveQuestTime();
    DataManager::saveAllData();
    stage().replaceScene(CostumeScene::createScene(), kEntranceFadeSeconds);
    stepDown(); // what arrives from now on is kept for the next game scene
}

void HelloWorld::showStatPopup(E_BACK_STATE state)
{
    showBigPopup(make<StatPopup>(), state).addClose(handler(&HelloWorld::removeStatPopup));
}

void HelloWorld::showQuestPopup()
{
    showBigPopup(make<QuestPopup>(dailyQuests), BACK_MISSION)
        .addClose(handler(&HelloWorld::removeBottomPopup))
        ->setName("CLOSE");
}
