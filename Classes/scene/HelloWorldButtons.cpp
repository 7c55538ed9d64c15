// The Back key, and the one handler of every button that is told by its name.
#include "Classes/OruAes256.h"
#include "Classes/OruLobiJapan.h"
#include "Classes/OruNative.h"
#include "Classes/OruShareSNS.h"
#include "Classes/Settings.h"
#include "Classes/cells/CellShop.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "engine/Application.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

// The names of the tabs' buttons, by E_GAME_STATE.
constexpr std::string_view kTabNames[] = {"QUEST", "EQUIP", "ARTIFACT", "SHOP", "CASH", "PET"};

// Each value is URL-encoded on its own, before it is joined to the query. A device model with a
// space or an "&" in it would otherwise break the link or end its parameter early.
std::string faqLink()
{
    return Settings::current().faqHost + "/faq" +
           "?model=" + OruAes256::URLEncode(OruNative::GetDeviceModel()) +
           "&version=" + OruAes256::URLEncode(OruNative::GetOSVersion()) +
           "&gameversion=" + OruAes256::URLEncode(OruNative::GetGameVersion()) +
           "&uid=" + OruAes256::URLEncode(OruGooglePlay::GetGameCenterId());
}

// The save has to come first, since nothing after quit can be relied on to run.
void saveAndQuit()
{
    DataManager::saveAllData();
    quit();
}

// The buttons that lead out of the game.
const std::map<std::string_view, void (*)()> kExits = {
    {"RANK", OruGooglePlay::ShowLeaderBoardAll},
    {"ACHIVE", OruGooglePlay::ShowAchievements},
    {"LOBI", OruLobiJapan::OpenLobiCommunity},
    {"RATE", [] { OruNative::OpenUrl(Settings::current().storeLink()); }},
    {"MAIL", [] { OruNative::OpenUrl(faqLink()); }},
    {"TWITTER", [] { OruNative::OpenUrl(Settings::current().twitterPage); }},
    {"YOUTUBE", [] { OruNative::OpenUrl(Settings::current().youtubePage); }},
    {"FACEBOOK", [] { OruShareSNS::OpenFacebookPage(Settings::current().facebookPageId); }},
    {"QUIT", saveAndQuit},
};

} // namespace

// Looks up the operation for the current backState, so the key does what fits the popup that is
// open, and with none open it asks about quitting. A new popup that Back should close needs its
// own state and a row here; a state without a row makes the key do nothing.
void HelloWorld::onKeyRelease(Key key)
{
    // In any other state the popup closes only through its own buttons.
    static const std::map<E_BACK_STATE, void (HelloWorld::*)()> kBackActions = {
        {BACK_NONE, &HelloWorld::showQuit},
        {BACK_QUIT, &HelloWorld::removeQuit},
        {BACK_MENU, &HelloWorld::onRemoveMenu},
        {BACK_PRESTIGE, &HelloWorld::onRemovePrestige},
        {BACK_COUPON, &HelloWorld::onRemoveCoupon},
        {BACK_AD_ERROR, &HelloWorld::dismissSmallPopup},
        {BACK_ASK, &HelloWorld::dismissSmallPopup},
        {BACK_PET_DETAIL, &HelloWorld::onRemovePrestige},
        {BACK_TUTORIAL, &HelloWorld::removeTutorial},
        {BACK_TUTORIAL_MENU, &HelloWorld::removeTutorial},
        {BACK_STORY, &HelloWorld::removeStoryMenu},
        {BACK_ATTEND, &HelloWorld::removeAttendPopup},
    };
    const auto action = kBackActions.find(backState);
    if (key == Key::Back && action != kBackActions.end())
        (this->*action->second)();
}

// Finds the sender's name among the tabs, then in kActions, then in kExits, and the first match
// wins, so a name must not be used in two of them. A name found nowhere only makes the click
// sound.
void HelloWorld::onButtonTouched(OruNode::OruMenuItem& sender)
{
    using Scene = HelloWorld&;
    using Item = OruNode::OruMenuItem&;
    // Built once and kept for later scenes too, so the entries capture nothing and get the scene
    // as an argument. A member function such as onMenuSwitch fits as well, because std::function
    // calls it on the first argument.
    static const std::map<std::string_view, std::function<void(Scene, Item)>> kActions = {
        {"MENU", [](Scene s, Item) { s.showMenu(); }},
        {"PRESTIGE", [](Scene s, Item) { s.showPrestige(); }},
        {"COSTUME_JOIN", [](Scene s, Item) { s.startJoinCostumeShop(); }},
        {"REWARD_GEM", [](Scene s, Item) { s.rowOf(SHOP_GEM_VIDEO)->onBuyGold(); }},
        {"REWARD_GOLD", [](Scene s, Item) { s.rowOf(SHOP_GOLD_VIDEO)->onBuyGold(); }},
        {"DAILY_MISSION", [](Scene s, Item) { s.showQuestPopup(); }},
        {"STAT_MAIN", [](Scene s, Item) { s.showStatPopup(BACK_STAT_HUD); }},
        {"STAT", [](Scene s, Item) { s.showStatPopup(BACK_STAT_MENU); }},
        {"CLOUDSAVE", [](Scene s, Item) { s.showSavePopup(); }},
        {"CLOUDLOAD", [](Scene s, Item) { s.showLoadPopup(); }},
        {"STORY", [](Scene s, Item) { s.showStoryMenu(); }},
        {"ATTEND", [](Scene s, Item) { s.requestAttendData(); }},
        {"COUPON", [](Scene s, Item) { s.showCouponPopup(); }},
        {"TUTO", [](Scene s, Item item) { s.turnTutorialPage(item.tag()); }},
        {"SOUND", &HelloWorld::onMenuSwitch},
        {"BATTERY", &HelloWorld::onMenuSwitch},
        {"SPEECH", &HelloWorld::onMenuSwitch},
    };

    SoundManager::SoundEffectStart(kClickSound);
    const std::string& name = sender.name();
    // The place in kTabNames is the E_GAME_STATE value: "SHOP" is at index 3 and opens state 3.
    // That order is the enum's and differs from the order of the buttons on the bar.
    if (const auto* tab = std::ranges::find(kTabNames, name); tab != std::end(kTabNames))
        openTab(static_cast<E_GAME_STATE>(tab - kTabNames));
    else if (const auto action = kActions.find(name); action != kActions.end())
        action->second(*this, sender);
    else if (const auto exit = kExits.find(name); exit != kExits.end())
        exit->second();
}

void HelloWorld::openTab(E_GAME_STATE tab)
{
    highlightTab(*tabBar_, kTabNames[tab]);
    changeGameState(tab);
}

// The handler holds a plain pointer to the scene, so a button that carries it must not be touched
// after the scene is gone.
ButtonHandler HelloWorld::buttonHandler()
{
    return [this](OruNode::OruMenuItem& sender) { onButtonTouched(sender); };
}

// For a button with one fixed operation: its name is not looked up, and the click sound of
// onButtonTouched is not played.
ButtonHandler HelloWorld::handler(void (HelloWorld::*operation)())
{
    return [this, operation](OruNode::OruMenuItem&) { (this->*operation)(); };
}
