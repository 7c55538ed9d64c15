// The game menu, which stays open under whatever it opens, and the question before quitting.
#include "Classes/OruNative.h"
#include "Classes/OruUtils.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/AppDelegate.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"
#include "engine/Clock.h"

#include <algorithm>

using namespace engine;

namespace {

// A plain button has no `setting` and keeps one picture. A switch needs both the flag and the off
// picture, since `currentPicture` picks between the two by the stored flag: with `kMusicOn` false,
// SOUND shows btn_sound_off.png.
struct MenuButton {
    std::string_view name;
    std::string_view picture;
    std::string_view offPicture{}; // a switch has these two as well
    const PlainFlag* setting = nullptr;

    std::string_view currentPicture() const
    {
        return setting && !setting->get() ? offPicture : picture;
    }
};
// Three to a row.
constexpr MenuButton kMenuButtons[] = {
    {"CLOUDSAVE", "Assets/menu/btn_save.png"},
    {"CLOUDLOAD", "Assets/menu/btn_load.png"},
    {"STORY", "Assets/menu/btn_story.png"},
    {"RANK", "Assets/menu/btn_rank_google.png"},
    {"ACHIVE", "Assets/menu/btn_achieve_google.png"},
    {"SOUND", "Assets/menu/btn_sound_on.png", "Assets/menu/btn_sound_off.png", &StoreKey::kMusicOn},
    {"TWITTER", "Assets/menu/btn_twitter.png"},
    {"YOUTUBE", "Assets/menu/btn_youtube.png"},
    {"MAIL", "Assets/menu/btn_warning.png"},
    {"TUTO", "Assets/menu/btn_tutorial.png"},
    {"BATTERY", "Assets/menu/btn_power_on.png", "Assets/menu/btn_power_off.png",
     &StoreKey::kBatterySaver},
    {"ATTEND", "Assets/menu/btn_attendance.png"},
    {"LOBI", "Assets/menu/btn_lobi.png"},
    {"STAT", "Assets/menu/btn_state.png"},
    {"SPEECH", "Assets/menu/btn_speech_on.png", "Assets/menu/btn_speech_off.png",
     &StoreKey::kSpeechBubble},
};
constexpr Vec2 kCouponPlace{0.5f, 0.918f}; // above the grid, which is full

std::string dateText()
{
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 2 stand for March 2024. Only the
    // minutes are padded: "2024/3/5 9:07".
    const std::tm now = wallClock().localTime();
    return OruUtils::format("%d/%d/%d %d:%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                            now.tm_hour, now.tm_min);
}

void addFooter(Node& panel)
{
    // The anchor is the corner next to the panel's edge, so a longer text grows inwards and keeps
    // its margin of 5.
    const auto add = [&panel](std::string text, float x, Vec2 anchor) {
        panel.addChild(make<Label>(std::move(text), "", 28), {Vec2{x, 5}, anchor})
            ->setColor(kAccentColor);
    };
    add("VER: " + OruNative::GetGameVersion(), 5, kBottomLeft);
    add("ID: " + (OruGooglePlay::IsSignedIn() ? OruGooglePlay::GetGameCenterId()
                                              : Language::Trans("로그인 되지않음")),
        panel.width() - 5, kBottomRight);
}

// The SOUND button's own flag is `kMusicOn`, which `onMenuSwitch` has stored already. This makes
// the effects follow it, so that one switch governs both.
void switchSound(bool on)
{
    StoreKey::kEffectsOn.set(on);
    if (on)
        SoundManager::SoundBgmStart("Sound/bgm_prison.mp3", true);
    else
        SoundManager::SoundBgmPause();
}

} // namespace

// Dismisses a menu that is already open, so calling it again rebuilds the menu with a new date and
// current switch pictures. The menu is held in `menuNodes` rather than opened through
// `openBigPopup`, as other popups are.
void HelloWorld::showMenu()
{
    dismiss(menuNodes);
    backState = BACK_MENU;
    menuNodes = addChild(make<Popup>(kBigFrame), {.z = Z_POPUP});
    Popup& popup = *menuNodes;
    popup.addClose(handler(&HelloWorld::onRemoveMenu));
    popup.add(textLabel(dateText(), 28, kAccentColor), {0.02f, kBigFrame.titleHeight}, kLeft);
    popup.addTitle(Language::Trans("MENU"));

    // The name is what tells the buttons apart, as they share one handler; `onMenuSwitch` finds
    // its table entry by it.
    const auto addButton = [&](std::string_view name, std::string_view picture, Vec2 fraction) {
        popup.addButton(picture, popup.panel().pointAt(fraction), buttonHandler())
            ->setName(std::string(name));
    };
    // Fifteen buttons fill five rows, from 0.83 down to 0.83 - 4 * 0.18 = 0.11 of the panel's
    // height. One more entry would start a sixth row at -0.07, below the panel.
    int place = 0;
    for (const MenuButton& button : kMenuButtons)
        addButton(button.name, button.currentPicture(),
                  gridPoint(place++, 3, {0.2f, 0.83f}, {0.3f, 0.18f}));
    if (AppDelegate::getInstance()->couponEnabled)
        addButton("COUPON", "Assets/menu/btn_coupon.png", kCouponPlace);
    addFooter(popup.panel());
}

void HelloWorld::onRemoveMenu()
{
    SoundManager::SoundEffectStart(kClickSound);
    dismiss(menuNodes);
    backState = BACK_NONE;
}

// Expects a button named after an entry of `kMenuButtons` that has a `setting`; both the search
// result and the flag are used without a check.
void HelloWorld::onMenuSwitch(OruNode::OruMenuItem& sender)
{
    const MenuButton& entry = *std::ranges::find(kMenuButtons, sender.name(), &MenuButton::name);
    const bool on = !entry.setting->get();
    // Stored before anything reacts: `applyBatterySetting` isn't told the new value, and
    // `currentPicture` below reads the flag again to choose the picture.
    entry.setting->set(on);
    if (entry.name == "SOUND") {
        switchSound(on);
    } else if (entry.name == "BATTERY") {
        AppDelegate::applyBatterySetting();
    } else {
        // Takes every switch that isn't SOUND or BATTERY, which today means SPEECH. A new switch
        // in the table needs its own branch above.
        userInfo().setSpeechBubble(on);
        hero->showTalk(on);
    }
    // The pressed look stays the one that the menu opened with.
    dynamic_cast<Button&>(sender).setNormalImage(make<Sprite>(entry.currentPicture()));
}

void HelloWorld::keepPlaying()
{
    // Does nothing unless the quit question is what the Back key would close, so other popups stay
    // as they are.
    if (backState == BACK_QUIT)
        removeQuit();
}

void HelloWorld::showQuit()
{
    Popup& popup = openBigPopup(kMediumFrame, BACK_QUIT, Z_QUIT);
    popup.addTitle(Language::Trans("게임종료"));
    popup.add(make<Sprite>("Assets/ui/farewell.png"), {0.5f, 0.73f});
    popup.addText(Language::Trans("정말 게임을 종료하시겠어요?"), 36, {0.5f, 0.55f}, kTop);
    // Yes goes through the shared handler under the name "QUIT", while No calls its own handler
    // directly.
    popup.addButton(kYesPicture, popup.byWidth({0.7f, 0.25f}), buttonHandler())->setName("QUIT");
    popup.addButton(kNoPicture, popup.byWidth({0.3f, 0.25f}),
                    handler(&HelloWorld::onRemovePrestige));
}
