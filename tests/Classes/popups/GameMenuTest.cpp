/*
 * Tests the game menu: the time and id it shows, the popups and links it opens, its three
 * switches, the picture tutorial and the question before quitting. The fixture starts past the
 * tutorial, and the tests open the menu themselves, so that the clock, the sign-in or the coupon
 * switch can be set beforehand. Results are read from the popup state, the screen's buttons, the
 * store and the engine; findButton() and pathOf() go down to the scene's own nodes where both
 * pictures of a button are needed.
 */
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/AppDelegate.h"
#include "Classes/scene/HelloWorld.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/WatchedActivity.h"

using engine::audio;

namespace {

constexpr std::string_view kClose = "btn_x.png";

class GameMenuTest : public GameTest {
protected:
    GameMenuTest() { startPastTutorial(); }

    // The file name of the picture that the button with that name shows.
    std::string pictureOf(std::string_view name) const { return button(name).image; }
};

TEST_F(GameMenuTest, ShowsTheTimeOfOpeningWithOnlyTheMinutePadded)
{
    std::tm morning{};
    morning.tm_year = 2031 - 1900;
    // tm_mon counts from 0, so 2 is March and appears as 3.
    morning.tm_mon = 2;
    morning.tm_mday = 5;
    morning.tm_hour = 9;
    morning.tm_min = 7;
    morning.tm_isdst = -1;
    engine::wallClock().set(std::mktime(&morning));
    game.tap("MENU");
    EXPECT_TRUE(shows("2031/3/5 9:07"));
    EXPECT_TRUE(showsPart("ID: local"));
}

TEST_F(GameMenuTest, WhatItOpensClosesBackToIt)
{
    // The state is the value of backState() while the popup is open; 2 is the menu itself.
    // backCloses tells whether the back key closes the popup or leaves it as it is.
    const struct {
        std::string_view opener;
        int state;
        std::string_view closer;
        bool backCloses;
    } kPopups[] = {
        {"CLOUDSAVE", 15, kNo, false},
        {"CLOUDLOAD", 15, kNo, false},
        {"STORY", 16, kClose, true},
        {"TUTO", 12, kClose, true},
        {"ATTEND", 18, "btn_gift_bg.png", true},
        {"COUPON", 4, kClose, true},
        {"STAT", 19, kClose, false},
    };
    game.tap("MENU");
    for (const auto& popup : kPopups) {
        SCOPED_TRACE(popup.opener);
        for (const bool byKey : {true, false}) {
            // Where the back key did not close the popup in the first pass, it is still open and
            // must not be opened again. The second pass then closes it with its button.
            if (backState() == HelloWorld::BACK_MENU)
                game.tap(popup.opener);
            game.wait(0.1);
            // A message may lie over the popup and has to be closed before the popup's own state
            // can be seen.
            if (hasButton("MESSAGE_OK"))
                game.tap("MESSAGE_OK");
            ASSERT_EQ(backState(), popup.state);
            byKey ? game.back() : game.tap(popup.closer);
            EXPECT_EQ(backState(), byKey && !popup.backCloses ? popup.state : 2);
        }
    }
    // The one close button left is the menu's, so no popup has stayed behind under it.
    EXPECT_EQ(buttons(kClose).size(), 1U);
    game.back();
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    EXPECT_FALSE(hasButton("STORY"));
}

TEST_F(GameMenuTest, ItsLinksLeadOutOfTheGame)
{
    game.tap("MENU");
    game.tap("TWITTER");
    EXPECT_EQ(game.engine().lastOpenedUrl(), "https://example.org/rokuzane/twitter");
    game.tap("YOUTUBE");
    EXPECT_EQ(game.engine().lastOpenedUrl(), "https://example.org/rokuzane/video");
    game.tap("MAIL");
    EXPECT_THAT(game.engine().lastOpenedUrl(),
                testing::MatchesRegex("https://example.org/faq\\?model=[^& ]+&version=[^& ]+"
                                      "&gameversion=[0-9.]+&uid=local[0-9a-f]*"));

    WatchedActivity phone;
    for (const auto* name : {"RANK", "ACHIVE"}) {
        // Each of these two also brings up a message, which has to go before the next button can
        // be tapped.
        game.tap(name);
        game.tap("MESSAGE_OK");
    }
    game.tap("LOBI");
    // A superset check, so other calls to the phone and a different order do no harm.
    EXPECT_THAT(phone.takeCalls(),
                testing::IsSupersetOf(
                    {"ShowLeaderBoardAll()", "ShowAchievements()", "OpenLobiCommunity()"}));
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
}

TEST_F(GameMenuTest, WithoutASignInOrTheCouponSwitchItOffersLess)
{
    WatchedActivity phone;
    phone.answers["IsSignedIn"] = false;
    // Set before the menu opens, because the check is that the menu comes up without its COUPON
    // button.
    AppDelegate::getInstance()->couponEnabled = false;
    game.tap("MENU");
    EXPECT_FALSE(hasButton("COUPON"));
    EXPECT_TRUE(shows("ID: 未ログイン"));
    for (const auto* name : {"CLOUDSAVE", "CLOUDLOAD"}) {
        game.tap(name);
        EXPECT_TRUE(shows("ログインが必要です。"));
        EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
        game.tap("MESSAGE_OK");
    }
}

TEST_F(GameMenuTest, ItsSwitchesActAtOnceAndOutlastARestart)
{
    // Waits until a speech bubble is up; otherwise its absence after the switch would prove
    // nothing.
    game.waitUntil([this] { return hasButton("textbox.png"); });
    game.tap("MENU");
    const auto flipAll = [this] {
        for (const auto* name : {"SOUND", "BATTERY", "SPEECH"})
            game.tap(name);
    };
    // Turns sound and speech off and battery saving on, which halves the frame rate from 60 to 30.
    flipAll();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(StoreKey::kEffectsOn.get());
    EXPECT_DOUBLE_EQ(game.engine().frameInterval(), 1.0 / 30);
    EXPECT_FALSE(hasButton("textbox.png"));

    game.restart();
    game.tap("MENU");
    EXPECT_EQ(pictureOf("SOUND"), "btn_sound_off.png");
    EXPECT_EQ(pictureOf("BATTERY"), "btn_power_on.png");
    EXPECT_EQ(pictureOf("SPEECH"), "btn_speech_off.png");

    // The same taps now undo everything, starting from the state that the restart brought back.
    flipAll();
    EXPECT_EQ(pictureOf("SOUND"), "btn_sound_on.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().music(), "Sound/bgm_prison.mp3");
    EXPECT_TRUE(StoreKey::kEffectsOn.get());
    EXPECT_DOUBLE_EQ(game.engine().frameInterval(), 1.0 / 60);
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer belongs to the scene and is good only as long as the button stays in it.
const Button* findButton(const engine::Node& node, std::string_view name)
{
    if (const auto* button = dynamic_cast<const Button*>(&node); button && button->name() == name)
        return button;
    for (const auto& child : node.children()) {
        if (const Button* found = findButton(*child, name))
            return found;
    }
    return nullptr;
}

std::string pathOf(const engine::Handle<engine::Node>& image)
{
    // The cast is to a reference, so an image that is not a sprite throws std::bad_cast and fails
    // the test instead of yielding a null pointer.
    return dynamic_cast<const engine::Sprite&>(*image).texture()->path();
}

TEST_F(GameMenuTest, ASwitchChangesOnlyTheNormalPictureOfItsButton)
{
    const struct {
        std::string_view name;
        std::string normal;
        std::string selected;
    } kSwitches[] = {
        {"SOUND", "Assets/menu/btn_sound_off.png", "Assets/menu/btn_sound_on.png"},
        {"BATTERY", "Assets/menu/btn_power_on.png", "Assets/menu/btn_power_off.png"},
        {"SPEECH", "Assets/menu/btn_speech_off.png", "Assets/menu/btn_speech_on.png"},
    };
    game.tap("MENU");
    for (const auto& entry : kSwitches) {
        SCOPED_TRACE(entry.name);
        game.tap(entry.name);
        // After one tap the normal picture shows the new setting, while the selected one still
        // shows the setting from before, as sound off over sound on.
        const Button* button = findButton(*HelloWorld::getInstance(), entry.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(pathOf(button->getNormalImage()), entry.normal);
        EXPECT_EQ(pathOf(button->getSelectedImage()), entry.selected);
    }
}

TEST_F(GameMenuTest, ThePictureTutorialCountsAsSeenWhenAButtonEndsIt)
{
    game.tap("MENU");
    game.tap("TUTO");
    // Leaving by the back key is the one way tried here that does not count as having seen the
    // tutorial.
    game.back();
    EXPECT_FALSE(StoreKey::kPictureTutorialSeen.get());

    game.tap("TUTO");
    // Eight pages with one OK each; the eighth leads back to the menu.
    for (int page = 1; page <= 8; ++page) {
        ASSERT_EQ(buttons(kOk).size(), 1U) << page;
        game.tap(kOk);
    }
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
    EXPECT_TRUE(StoreKey::kPictureTutorialSeen.get());

    // Cleared again, so that the last check can only be met by the close button.
    StoreKey::kPictureTutorialSeen.set(false);
    game.tap("TUTO");
    game.tap(kClose);
    EXPECT_TRUE(StoreKey::kPictureTutorialSeen.get());
}

TEST_F(GameMenuTest, BackAsksBeforeQuitting)
{
    game.back();
    game.tap("MENU"); // under the dim layer
    EXPECT_EQ(backState(), HelloWorld::BACK_QUIT);
    // With the question open, another back closes it and does not quit; just the QUIT button ends
    // the game.
    game.back();
    EXPECT_FALSE(hasButton("QUIT"));
    game.back();
    game.tap(kNo);
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);

    game.back();
    game.tap("QUIT");
    EXPECT_FALSE(game.isRunning());
}

} // namespace
