/*
 * Builds a scene with one scrolling list of costumes per tab, only one of them visible at a time,
 * and a hero dressed in the current choice. The index in kTabs ties the parts together: the same
 * number picks a tab's button, its costume part and its list. The tabs and the exit report to one
 * handler, which tells them apart by name. When a row reports a change, the rows, the gem count
 * and the hero are all brought up to date. A purchase passes through a question first, and only a
 * yes reaches the row.
 */
#include "Classes/costume/CostumeScene.h"

#include "Classes/costume/CellCostume.h"
#include "Classes/popups/ComicReader.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/AppDelegate.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace {

// The name is also given to the tab's button, and a press is traced back to its entry by it, so
// names must differ from each other and from kCloseName.
struct Tab {
    std::string_view name;
    E_COSTUME part;
    std::string_view icon;
};
// By E_GAME_STATE. On screen they stand in the order of their parts.
constexpr Tab kTabs[] = {
    {"BODY", COSTUME_BODY, "Assets/costume/icon_body.png"},
    {"HEAD", COSTUME_HEAD, "Assets/costume/icon_head.png"},
    {"HAND", COSTUME_HAND, "Assets/costume/icon_hand.png"},
    {"FOOT", COSTUME_FOOT, "Assets/costume/icon_foot.png"},
    {"CAPE", COSTUME_CAPE, "Assets/costume/icon_cape.png"},
    {"JEWEL", COSTUME_JEWEL, "Assets/costume/icon_jewel.png"},
};
constexpr std::string_view kCloseName = "CLOSE";

} // namespace

Handle<Scene> CostumeScene::createScene()
{
    return make<Scene>(make<CostumeScene>());
}

// The order matters: initUI measures the top area and makes the menu and the gem label,
// createTable needs that height for its lists, and changeGameState needs both the buttons and the
// lists.
CostumeScene::CostumeScene() : ColorLayer(stage().visibleSize(), kBackdropColor)
{
    initUI();
    createTable();
    changeGameState(HEAD);
    createHero();
    drawCostumeCoin();

    // The flag is set as soon as the comic is put up, so leaving before its end does not bring it
    // back next time.
    if (const PlainFlag seen = StoreKey::comicSeen(COMIC_COSTUME_ROOM); !seen.get()) {
        addChild(make<ComicReader>(COMIC_COSTUME_ROOM, 1), {.z = Z_COMIC});
        seen.set(true);
    }
}

CostumeScene::~CostumeScene()
{
    textures().purgeUnused();
}

void CostumeScene::initUI()
{
    auto room = addChild(make<Sprite>("Assets/bg/dressroom_bg.png"), {pointAt(kTopLeft), kTopLeft});
    topAreaSize = room->size();
    // Only the width is stretched, so the height already kept in topAreaSize still holds.
    if (room->texture())
        room->setScale({width() / room->width(), 1});
    addChild(textLabel(Language::Trans("두칠이의 옷방"), 28),
             {pointAt(kTop) - Vec2{0, 15}, kTop, Z_BATTLE_LABELS});

    menu_ = addChild(OruNode::OruMenu::create(), {.z = Z_HUD});
    auto gems = menu_->addChild(counterIcon(GOODS_GEM), {.at = pointAt({0.7f, 0.7f})});
    gemLabel = gems->addChild(numberLabel("0", 40, kGemColor),
                              {gems->pointAt(kRight) + Vec2{8, -3}, kLeft});

    const ButtonHandler onPress = [this](auto& sender) { onButtonTouched(sender); };
    // The part, not the order of this loop, decides a button's slot: COSTUME_HEAD takes slot 0 and
    // the others follow by their distance from it.
    for (const E_GAME_STATE state : {HEAD, BODY, CAPE, HAND, FOOT, JEWEL}) {
        const Tab& tab = kTabs[state];
        auto button = tabButton(tab.name, onPress);
        button->addChild(make<Sprite>(tab.icon), {.at = button->pointAt(kCentre)});
        menu_->addChild(button, tabSlot(tab.part - COSTUME_HEAD));
    }

    constexpr std::string_view kExit = "Assets/costume/btn_exit_2.png";
    auto close = steadyButton(kExit, kExit, onPress);
    close->setName(std::string(kCloseName));
    menu_->addChild(close,
                    {Vec2{width() - close->width(), height() - 0.7f * topAreaSize.height}, kRight});
}

void CostumeScene::createTable()
{
    const float bottom = tabButtonSize().height + 10;
    // The lists get the height left between the top area and the tab buttons, with a gap of 10
    // above the buttons.
    const Size listSize{width(), height() - topAreaSize.height - bottom};
    for (std::size_t tab = 0; tab < tabViews.size(); ++tab) {
        std::vector<Handle<CellCostume>> rows;
        for (const Model::CostumeInfo& costume : GameData::GetCostumeShopData()) {
            if (costume.part != kTabs[tab].part)
                continue;
            rows.push_back(make<CellCostume>(costume));
            rows.back()->changeCallback = [this] { onChangeCostume(); };
        }
        tabViews[tab] = addChild(make<ScrollView>(listSize), {.at = Vec2{0, bottom}});
        ModelCell::stackRows(*tabViews[tab], rows);
        // Rows of all the tabs are also kept in one place, since a change in the visible list
        // redraws the hidden ones too.
        vecCellCostume.insert(vecCellCostume.end(), rows.begin(), rows.end());
    }
    addChild(make<TouchShield>(Size{width(), topAreaSize.height}), {pointAt(kTopLeft), kTopLeft});
}

void CostumeScene::createHero()
{
    hero = addChild(make<Model::Hero>(true, false), {pointAt({0.5f, 0.75f}), kBottom, Z_HERO});
    hero->addParts();
    hero->setMotion();
    hero->run();
    hero->setTalk(Language::Trans("옷을 갈아입을 수 있어요"));
}

// The value serves as an index into kTabs and tabViews, so it must be one of the enum's states,
// and initUI and createTable must have run.
void CostumeScene::changeGameState(E_GAME_STATE tab)
{
    gameState = tab;
    highlightTab(*menu_, kTabs[tab].name);
    showTable();
}

void CostumeScene::showTable()
{
    for (const auto& view : tabViews)
        view->setVisible(view == tabViews[gameState]);
}

void CostumeScene::onButtonTouched(OruNode::OruMenuItem& sender)
{
    SoundManager::SoundEffectStart(kClickSound);
    // The entry's distance from the start of kTabs is the state: a button named CAPE is found at
    // index 4, which is the value of CAPE in E_GAME_STATE.
    if (const Tab* tab = std::ranges::find(kTabs, sender.name(), &Tab::name);
        tab != std::end(kTabs)) {
        changeGameState(static_cast<E_GAME_STATE>(tab - kTabs));
    } else if (sender.name() == kCloseName) {
        // A second press while the scene is changing would ask for the change again.
        sender.setEnabled(false);
        AppDelegate::getInstance()->ShowCostumeToGameScene();
    }
}

void CostumeScene::onChangeCostume()
{
    // The callback does not say which rows are affected, so all of them are redrawn.
    for (const auto& row : vecCellCostume)
        row->drawCostume();
    drawCostumeCoin();
    hero->changeParts();
    hero->run();
}

void CostumeScene::drawCostumeCoin()
{
    gemLabel->setText(std::to_string(userInfo().getGem()));
}

// The yes handler keeps a reference to the row, which must still exist when the answer comes. Rows
// held in vecCellCostume meet this, as nothing here removes them before the scene goes.
void CostumeScene::showAskBuyCostume(CellCostume& row)
{
    question_ = addChild(make<Popup>(kQuestionFrame), {.z = Z_POPUP});
    question_->addTitle(row.costume.title);
    question_->addText(Language::Trans("정말 구매하시겠습니까?"), 32, {0.5f, 0.55f});
    question_->addYesNo([this, &row](auto&) { onBuyCostumeConfirmed(row); },
                        [this](auto&) { removeGachaPopup(); }, 0.18f);
}

// The question is taken down before the row starts its request. Both answers go through
// removeGachaPopup, which also plays the click.
void CostumeScene::onBuyCostumeConfirmed(CellCostume& row)
{
    removeGachaPopup();
    row.requestCostumeBuyData();
}

void CostumeScene::removeGachaPopup()
{
    SoundManager::SoundEffectStart(kClickSound);
    dismiss(question_);
}
