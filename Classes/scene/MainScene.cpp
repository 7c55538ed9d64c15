/*
 * Runs the title as a chain of timed steps on one node. The splash covers the screen first, then
 * finishSplash picks what follows: the comic, the update notice or the game. The comic leads back
 * into finishSplash, so that a new player passes through the same choice again, and the other ways
 * end in startGame, which hands over to AppDelegate.
 */
#include "Classes/scene/MainScene.h"

#include "Classes/OruNative.h"
#include "Classes/popups/ComicReader.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/AppDelegate.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 1.5f;
constexpr float kTitleSeconds = 3;

// The game's version is part of the key, so a new version finds no mark of its own and shows its
// notice once more.
std::string noticeKey()
{
    return StoreKey::updateNoticeKey(OruNative::GetGameVersion());
}

} // namespace

Handle<Scene> MainScene::createScene()
{
    return make<Scene>(make<MainScene>());
}

MainScene::MainScene() : Node(stage().visibleSize())
{
    titleSprite = addChild(make<Sprite>("Assets/ui/title.png"), {.at = pointAt(kCentre)});
    startSplash();
}

MainScene::~MainScene()
{
    textures().purgeUnused();
}

void MainScene::startSplash()
{
    auto splash = addChild(make<Sprite>("Oru/Default-568h@2x.png"), {.at = pointAt(kCentre)});
    if (splash->texture())
        splash->setScale({width() / splash->width(), height() / splash->height()});
    // The first frame need not wait for a picture that the splash covers.
    titleSprite->setVisible(false);
    // A returning player who has seen the notice waits 1.5 seconds here and 3 more on the title,
    // 4.5 in all.
    runAction(act::sequence({act::delay(kSplashSeconds), act::call([this, splash] {
                                 splash->removeFromParent();
                                 titleSprite->setVisible(true);
                                 finishSplash();
                             })}));
}

void MainScene::finishSplash()
{
    if (!StoreKey::comicSeen(COMIC_OPENING).get()) {
        showTutorial();
        return;
    }
    const auto next = store().getBool(noticeKey()) ? &MainScene::startGame : &MainScene::showUpdate;
    runAction(
        act::sequence({act::delay(kTitleSeconds), act::call([this, next] { (this->*next)(); })}));
}

void MainScene::showTutorial()
{
    addChild(make<ComicReader>(COMIC_OPENING, 1, [this] {
        // The mark must be set before finishSplash runs again, or that would open the comic anew.
        StoreKey::comicSeen(COMIC_OPENING).set(true);
        finishSplash();
    }));
}

void MainScene::showUpdate()
{
    titleSprite->removeFromParent();
    auto popup = addChild(make<Popup>(kNoticeFrame));

    auto hero =
        popup->add(make<Sprite>("Assets/tutorial/tutorial_02.png"), kBottomRight, kBottomRight);
    hero->setMirrored(true);
    hero->setScale(0.6f);
    popup->addTitle("このバージョンで追加された機能等");
    popup->add(textLabel(resources().read("Data/update.txt").value_or(""), 24), {0.05f, 0.75f},
               kTopLeft);
    auto ok = popup->addButton(kOkPicture, popup->byWidth({0.5f, 0.1f}), [this](auto&) {
        SoundManager::SoundEffectStart(kClickSound);
        // Stored only on this press, so a player who quits with the notice open sees it at the
        // next launch.
        store().setBool(noticeKey(), true);
        startGame();
    });
    ok->setName("update");
}

void MainScene::startGame()
{
    AppDelegate::getInstance()->finishSplash();
}
