// How the game scene is built, and what the rules may ask of it.
#include "Classes/scene/HelloWorld.h"

#include "Classes/cells/CellQuest.h"
#include "Classes/popups/GuideSteps.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/EmptyScene.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/MainScene.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace {

// The player's record keeps these callbacks and can outlive the scene, so the scene is looked up
// at each call and not captured. With no scene the call does nothing.
std::function<void()> onLiveScene(void (HelloWorld::*redraw)())
{
    return [redraw] {
        if (HelloWorld* scene = HelloWorld::getInstance())
            (scene->*redraw)();
    };
}

} // namespace

Handle<Scene> HelloWorld::createScene()
{
    return make<Scene>(make<HelloWorld>());
}

HelloWorld::HelloWorld()
    : ColorLayer(stage().visibleSize(), kBackdropColor), visibleSize(stage().visibleSize())
{
    // This comes before anything is built, because rules such as the attack factor ask the current
    // game for the hero's buff.
    RunningGame::setCurrent(this);
    setListensToKeys(true);
    playFloorMusic();
    startScene();
    listenToPlayer();

    tutorialStep = StoreKey::kTutorialStep.get();
    if (tutorialStep < kGuideBasicsDone)
        showNewTutorial();
    startTimers();

    // Those who got the hamster before it learned to work while they are away hear of it once.
    if (userInfo().getPet(PET_HAMSTER) && !StoreKey::comicSeen(COMIC_CLEAR_300_NEW).get())
        showComic(COMIC_CLEAR_300_NEW);
}

HelloWorld::~HelloWorld()
{
    textures().purgeUnused();
}

void HelloWorld::startScene()
{
    // The order matters: the hero has to exist before anything asks for heroBuff, which
    // dereferences it.
    createMap();
    initUI();
    initBottomAddUI();
    createHero();
    createTable();
    openTab(EQUIP);
    createQuestData();
    drawMoney();
    drawFloor();
    startDungeon();
    drawQuestTime();
    showBackgroundQuest();
    showOwedReward();
    finishLeftClimb();
}

void HelloWorld::listenToPlayer()
{
    // Each new scene assigns the same three callbacks again, so they do not pile up.
    userInfo().onCurrencyChanged = onLiveScene(&HelloWorld::drawMoney);
    userInfo().onFloorCountChanged = onLiveScene(&HelloWorld::drawFloor);
    userInfo().onEquipChanged = onLiveScene(&HelloWorld::drawEquip);
}

void HelloWorld::startTimers()
{
    ensureShopTimer();
    schedule("saveQuestTime", 3, DataManager::saveQuestTime, 2);
    schedule("showNewQuest", 1, [this] { showNewQuest(); });
    schedule("showWaitingPopups", 1, [this] { showWaitingPopups(); });
}

void HelloWorld::nextFrame(void (HelloWorld::*operation)())
{
    // The action runs on this node, which is why capturing the scene itself will do here.
    runAction(act::call([this, operation] { (this->*operation)(); }));
}

std::string_view HelloWorld::questPay(E_QUEST quest) const
{
    // Ids start at 1 and rows at 0, so an id equal to the size is the last row. An id beyond it
    // yields empty text. The view points into the row's own string and must not outlast a change
    // to it.
    return std::cmp_less_equal(+quest, questCells.size())
               ? std::string_view(rowOf(quest)->earnMoney)
               : std::string_view();
}

E_PRINCESS_BUFF HelloWorld::heroBuff() const
{
    return hero->buffKind;
}

void HelloWorld::stopForCloudLoad()
{
    freezeBattle();
    stepDown();
}

// Replacing the scene stops this one at once, so none of its timers ever sees the loaded game.
void HelloWorld::restartFromTitle()
{
    // The local handles hold both scenes through the swap, and the blank one must be alive for
    // getInstance to find it.
    auto title = MainScene::createScene();
    const auto blank = EmptyScene::createScene();
    stage().replaceScene(blank);
    EmptyScene::getInstance()->setNextScene(std::move(title));
}
