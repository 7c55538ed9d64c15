// What all screens share: fonts, colours, common sounds, and the makers of labels, buttons and
// frame animations.
#pragma once

#include "Classes/OruNode/OruMenuItemSprite.h"
#include "Classes/rules/GameTypes.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kTextFont = "Assets/fonts/OmePlus-P-Gothic-light1.00000.ttf";
inline constexpr std::string_view kNumberFont = "Assets/fonts/visitor1.ttf";

inline constexpr engine::Color kBackdropColor{19, 26, 33};
inline constexpr engine::Color kAccentColor{255, 216, 0};
inline constexpr engine::Color kGoldColor{255, 223, 28};
inline constexpr engine::Color kKeyColor{92, 203, 255};
inline constexpr engine::Color kGemColor{241, 71, 71};

inline constexpr std::string_view kClickSound = "Sound/button2.mp3";
inline constexpr std::string_view kUpgradeSound = "Sound/upgrade2.mp3";
inline constexpr std::string_view kRewardSound = "Sound/buy_gold.mp3";

// The layers of the game scene and the costume room, from the back.
enum ZOrder : int {
    Z_MAP_AND_LISTS = 0,
    Z_MONSTER,
    Z_HERO,
    Z_BATTLE_LABELS,
    Z_HUD,
    Z_POPUP,
    Z_TUTORIAL,
    Z_SPOTLIGHT, // what the guide lifts out of the dark
    Z_COMIC,
    Z_LOADING = 9999,
    Z_QUIT = Z_HUD, // beneath a reward that waits to be taken
};

// How a currency is shown.
struct GoodsLook {
    std::string_view icon;
    std::string_view disabledIcon;
    engine::Color color;
};
const GoodsLook& lookOf(E_GOODS goods);

engine::Handle<engine::Label> textLabel(std::string text, float size,
                                        engine::Color color = engine::kWhite,
                                        engine::Align align = engine::Align::Left);
engine::Handle<engine::Label> numberLabel(std::string text, float size,
                                          engine::Color color = engine::kWhite);
// Gives a label the dark rim that it needs over the battle.
engine::Handle<engine::Label> withOutline(engine::Handle<engine::Label> label, int pixels = 2);
// Scales a node down, but never up, to that width.
void shrinkToFit(engine::Node& node, float width);

using Button = OruNode::OruMenuItemSprite;
using ButtonHandler = OruNode::OruMenuItem::Callback;

// A button that grows while it is pressed.
engine::Handle<Button> pictureButton(std::string_view picture, ButtonHandler onPress = {});
// A button that keeps its size and shows `pressed` instead.
engine::Handle<Button> steadyButton(std::string_view picture, std::string_view pressed,
                                    ButtonHandler onPress = {});
// Doubles the touch rectangle of a button that is small for a thumb.
void widenTouchArea(Button& button);
// The icon of a currency counter; it looks like a button and takes no touch.
engine::Handle<Button> counterIcon(E_GOODS goods);

// The bars of six buttons along the bottom of the screen.
engine::Handle<Button> tabButton(std::string_view name, ButtonHandler onPress);
engine::Size tabButtonSize();
engine::Placement tabSlot(int index, int bar = 0); // bar 1 stands on bar 0
// Gives the item of that name its pressed look, and every other item of the menu its normal one.
void highlightTab(engine::Node& menu, std::string_view name);

// "<prefix><number>.png"; the padded form has at least two digits.
std::string numberedPicture(std::string_view prefix, int number);
std::string paddedPicture(std::string_view prefix, int number);
// The pictures numbered from 1 to `count`.
engine::Frames loadFrames(std::string_view prefix, int count = 4);

// The place of an item in a grid that is filled row by row from its upper left.
engine::Vec2 gridPoint(int index, int columns, engine::Vec2 first, engine::Vec2 pitch);

// Takes a node, if there is one, off the screen and forgets it.
template <class T>
void dismiss(engine::Handle<T>& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

// Bobs up and down for ever, as the guide's arrows do.
engine::Action bobbing();
// Rises ever faster, fades and is gone, as damage and credits do.
engine::Action floatingAway(float seconds, float height);

// Plays one of the sounds "<prefix>1.mp3" to "<prefix><count>.mp3".
void playAnyOf(std::string_view prefix, int count);
