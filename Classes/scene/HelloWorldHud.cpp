// The game scene's fixed furniture: counters, floor labels, boost icons and the two button bars.
#include "Classes/scene/Boosts.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;
using OruNode::OruMenu;

namespace {

// Builds the parts of the screen that stay in place while the battle runs, and keeps handles to
// those that change later. The bars are made from tables of names and pictures, and their buttons
// share one handler, which tells them apart by name, so a name here must match one in
// onButtonTouched's tables. initUI has to run before initBottomAddUI, which measures the tab bar
// to put the second bar on top of it.
struct BarButton {
    std::string_view name;
    std::string_view icon;
};

// From left to right. The first three tabs carry a badge.
constexpr BarButton kTabButtons[] = {
    {"QUEST", "Assets/ui/menu_btn_quest.png"},       {"EQUIP", "Assets/ui/menu_btn_weapon.png"},
    {"ARTIFACT", "Assets/ui/menu_btn_treasure.png"}, {"PET", "Assets/ui/menu_btn_pet.png"},
    {"SHOP", "Assets/ui/menu_btn_shop.png"},         {"CASH", "Assets/ui/menu_btn_cash.png"},
};
constexpr BarButton kSideButtons[] = {
    {"PRESTIGE", "Assets/ui/bottom/menu_btn_revive.png"},
    {"COSTUME_JOIN", "Assets/ui/bottom/menu_btn_costume.png"},
    {"REWARD_GEM", "Assets/ui/bottom/menu_btn_diamond.png"},
    {"REWARD_GOLD", "Assets/ui/bottom/menu_btn_coin.png"},
    {"DAILY_MISSION", "Assets/ui/bottom/menu_btn_mission.png"},
    {"STAT_MAIN", "Assets/ui/bottom/menu_btn_stat.png"},
};

} // namespace

void HelloWorld::initUI()
{
    addTabBar();
    addCounters();

    // Both headings hang from the middle of the top edge and start empty; belowTop is the distance
    // down to the text's top.
    const auto addHeading = [this](float fontSize, float belowTop) {
        return addChild(
            withOutline(textLabel("", fontSize, kWhite, Align::Centre)),
            {.at = pointAt(kTop) - Vec2{0, belowTop}, .anchor = kTop, .z = Z_BATTLE_LABELS});
    };
    floorLabel = addHeading(28, 15);
    floorStepLabel = addHeading(24, 75);
    addBoostIcons();

    // Starts fully transparent; moveScreenEffect fades it between floors. Its height is that of a
    // map tile, so createMap must have set mapSize by now.
    screenEffect = addChild(make<ColorLayer>(Size{visibleSize.width, mapSize.height}, kBlack, 0),
                            {.at = pointAt(kTopLeft), .anchor = kTopLeft, .z = Z_BATTLE_LABELS});
}

void HelloWorld::addTabBar()
{
    tabBar_ = addChild(OruMenu::create(), {.z = Z_HUD});
    tabBar_->setName("BOT_MENU");
    for (int i = 0; i < std::ssize(kTabButtons); ++i) {
        auto button =
            tabBar_->addChild(tabButton(kTabButtons[i].name, buttonHandler()), tabSlot(i));
        button->addChild(make<Sprite>(kTabButtons[i].icon),
                         {.at = button->pointAt(kCentre) + Vec2{0, 10}});
        // The size of newBadges decides which tabs get a badge, and its index is the place on the
        // bar, so reordering the tabs moves the badges.
        if (i < std::ssize(newBadges)) {
            newBadges[i] = button->addChild(make<Sprite>("Assets/ui/icon_new.png"),
                                            {button->pointAt(kTopLeft), kTopLeft, 1});
            newBadges[i]->setVisible(false);
        }
    }

    auto menu = pictureButton("Assets/ui/btn_menu.png", buttonHandler());
    menu->setName("MENU");
    widenTouchArea(*menu);
    // Leaves a gap of 10 to both edges: on a 640 by 960 screen, a button of 80 by 60 has its
    // centre at 590, 920.
    tabBar_->addChild(menu, {.at = pointAt(kTopRight) - menu->pointAt(kCentre) - Vec2{10, 10}});
}

void HelloWorld::addCounters()
{
    // The gold icon's width serves all three counters. If it is 50, the gold number starts 70 from
    // its icon's left edge and the other two 58, whatever their own icons measure.
    const float goldIconWidth = Sprite(lookOf(GOODS_GOLD).icon).width();
    const auto addCounter = [&](E_GOODS goods, float x, float gap) {
        auto& menu = currencyMenus[goods - GOODS_GOLD];
        menu = addChild(OruMenu::create(), {.z = Z_HUD});
        auto icon = menu->addChild(counterIcon(goods), {.at = pointAt({x, 0.7f})});
        return icon->addChild(numberLabel("0", 40, lookOf(goods).color),
                              {Vec2{goldIconWidth + gap, icon->height() / 2 - 5}, kLeft});
    };
    goldLabel = addCounter(GOODS_GOLD, 0.03f, 20);
    keyLabel = addCounter(GOODS_KEY, 0.4f, 8);
    gemLabel = addCounter(GOODS_GEM, 0.7f, 8);
    // The label's parent is the icon, so the icon gets the name.
    gemLabel->parent()->setName("GEM");
}

void HelloWorld::addBoostIcons()
{
    Vec2 corner{0.02f * visibleSize.width, visibleSize.height - 5};
    for (std::size_t i = 0; i < boostDisplays_.size(); ++i) {
        // Display i belongs to kBoosts[i], and drawShopTimer relies on the same pairing.
        auto& [icon, label] = boostDisplays_[i];
        icon = addChild(make<Sprite>(kBoosts[i].icon), {corner, kTopLeft, Z_BATTLE_LABELS});
        label = icon->addChild(withOutline(textLabel("", 16)), {Vec2{icon->width() / 2, -6}, kTop});
        corner.x += icon->width() + 5;
    }
}

void HelloWorld::initBottomAddUI()
{
    // The top edge of a tab button is where the second bar begins, so the tab bar must already
    // exist.
    const float y = tabBar_->childByName("QUEST")->worldBounds().top();
    auto bar = addChild(OruMenu::create(), {.z = Z_HUD});
    bar->setName("BOT_ADD_MENU");
    constexpr std::string_view kBacking = "Assets/ui/bottom/menu_btn.png";
    auto backing =
        bar->addChild(steadyButton(kBacking, kBacking), {Vec2{visibleSize.width / 2, y}, kBottom});
    // Stretched in width only: a picture 160 wide on a screen of 640 is scaled by 4.
    backing->setScale({visibleSize.width / backing->width(), 1});

    for (int i = 0; i < std::ssize(kSideButtons); ++i) {
        const auto& [name, picture] = kSideButtons[i];
        auto button = bar->addChild(tabButton(name, buttonHandler()), tabSlot(i, 1));
        auto icon = button->addChild(make<Sprite>(picture), {.at = button->pointAt(kCentre)});
        // The two video buttons and their icons are kept in fields, so that they can be reached
        // after the bar is built.
        if (name == "REWARD_GEM") {
            rewardGemButton = button;
            rewardGemIcon = icon;
        } else if (name == "REWARD_GOLD") {
            rewardGoldButton = button;
            rewardGoldIcon = icon;
        }
    }
}
