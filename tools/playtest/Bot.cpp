/*
 * Plays the game by looking at the screen, tapping buttons and waiting for the picture to change.
 * A climb repeats rounds of buying weapon levels, buying and starting quests, and watching the
 * battle, until the heading shows the wanted floor. Popups and guide steps may cover the lists at
 * any moment, so purchases are chosen from the screen that clearTheWay returns. A climb without
 * progress ends in a runtime_error that tells the state of the battle.
 */
#include "tools/playtest/Bot.h"

#include "Classes/rules/Language.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/Player.h"
#include "engine/Clock.h"
#include "tools/playtest/GuideFollower.h"

#include <algorithm>
#include <stdexcept>

namespace playtest {
namespace {

constexpr std::string_view kBuyButton = "btn_gift_bg.png";
constexpr std::string_view kNextPageButton = "cutscene_next.png";
constexpr std::string_view kCloseButton = "btn_x.png";

// Longer than the stairs and the walk to the next monster together.
constexpr double kLongestLullSeconds = 10;
constexpr double kSecondsBetweenRounds = 4;
constexpr std::time_t kLongestClimbSeconds = 6 * 3600;
constexpr double kSecondsForPricesToSettle = 0.2;
constexpr int kMostPurchasesInARound = 12;
constexpr int kRowsInView = 4;
constexpr int kMostInterruptions = 40;

// The buy buttons of the list in view, from the top down.
std::vector<ShownButton> buyButtons(const Screen& screen)
{
    // A greater y is higher on the screen, so descending order puts the top row first.
    std::vector<ShownButton> buttons = screen.buttonsNamed(kBuyButton);
    std::ranges::sort(buttons, std::greater(), [](const auto& button) { return button.centre.y; });
    return buttons;
}

// Of the quests, the lowest on screen pays best.
std::optional<ShownButton> bestQuestPurchase(const Screen& screen)
{
    if (auto autoRun = screen.topmostButton("GOLD"); autoRun && autoRun->enabled)
        return autoRun;
    std::vector<ShownButton> buttons = buyButtons(screen);
    // With rows at y 500, 400 and 300, of which the last is disabled, back() is then the row at
    // 400.
    std::erase_if(buttons, [](const ShownButton& button) { return !button.enabled; });
    return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

std::optional<engine::Vec2> idleQuest(const Screen& screen)
{
    const auto mark =
        std::ranges::find(screen.labels, Language::Trans("눌러주세요"), &ShownLabel::text);
    return mark == screen.labels.end() ? std::nullopt : std::optional(mark->centre);
}

// From the save, since a weak blow does not move the monster's bar. No choice rests on it.
std::string stateOfBattle()
{
    return "floor " + std::to_string(userInfo().getFloor()) + ", step " +
           std::to_string(userInfo().getFloorCount()) + ", hit points " +
           StoreKey::kMonsterHp.get();
}

} // namespace

void Bot::climbTo(int floor)
{
    // The deadline runs on the engine's clock and is checked between rounds, so a round under way
    // is finished first.
    const std::time_t giveUpAt = engine::wallClock().now() + kLongestClimbSeconds;
    while (shownFloor() < floor) {
        if (engine::wallClock().now() > giveUpAt)
            throw std::runtime_error("the hero gets no further than " + stateOfBattle());
        tendWeapon();
        tendQuests();
        watchBattle();
    }
    // The heading counts a floor from the last blow below it; its story is told upstairs.
    watchBattle();
    clearTheWay();
}

// Waits for floor 1 itself, since the heading reads as 0 while the scenes change.
void Bot::revive()
{
    openTab("ARTIFACT");
    game_.tap(buyButtons(clearTheWay()).at(0).centre);
    game_.tap("popup_prestige_normal.png");
    game_.waitUntil([this] { return shownFloor() == 1; });
}

// The heading's second line, as in "1.100階"; 0 between two scenes.
int Bot::shownFloor() const
{
    const std::string opening = Language::Trans("두칠이의");
    const std::string ending = Language::Trans("층");
    for (const ShownLabel& label : game_.screen().labels) {
        if (label.text.starts_with(opening) && label.text.ends_with(ending)) {
            // The text from the line break on, as in "\n1.100階", loses its dot; stoi skips the
            // break and stops at the first character that is no digit, which gives 1100. A heading
            // without a line break would make substr throw.
            std::string floor = label.text.substr(label.text.find('\n'));
            std::erase(floor, '.');
            return std::stoi(floor);
        }
    }
    return 0;
}

// Handles one interruption a pass and then looks afresh, since each tap changes the screen. The
// screen returned is the one on which nothing was left to dismiss, so its button positions can be
// tapped.
Screen Bot::clearTheWay()
{
    for (int met = 0; met < kMostInterruptions; ++met) {
        Screen screen = game_.screen();
        if (const auto nextPage = screen.topmostButton(kNextPageButton)) {
            note(nextPage->name);
            game_.tap(nextPage->centre);
        } else if (shownGuideStep() != 0) {
            note("guide");
            followGuide(game_);
        } else if (const auto close = screen.topmostButton(kCloseButton)) {
            // The close button has the same name on each popup, so another button's name stands
            // for the popup.
            note(screen.buttons.back().name);
            game_.tap(close->centre);
        } else {
            return screen;
        }
    }
    throw std::runtime_error("a popup will not close on floor " + std::to_string(shownFloor()));
}

// Repeats in a row count once, with the floor of the first: a comic of five pages leaves one
// entry, unless something else is met between them.
void Bot::note(const std::string& sight)
{
    if (sights_.empty() || sights_.back().name != sight)
        sights_.push_back({sight, shownFloor()});
}

void Bot::openTab(std::string_view name)
{
    clearTheWay();
    game_.tap(name);
}

// The row above the list buys as many levels as the gold allows.
void Bot::tendWeapon()
{
    openTab("EQUIP");
    if (const ShownButton allLevels = buyButtons(clearTheWay()).at(0); allLevels.enabled)
        game_.tap(allLevels.centre);
}

void Bot::tendQuests()
{
    openTab("QUEST");
    // The screen is read again for each purchase, since buying changes the prices and what is
    // enabled.
    for (int bought = 0; bought < kMostPurchasesInARound; ++bought) {
        const auto purchase = bestQuestPurchase(clearTheWay());
        if (!purchase)
            break;
        game_.tap(purchase->centre);
        game_.wait(kSecondsForPricesToSettle);
    }
    for (int started = 0; started < kRowsInView; ++started) {
        const auto quest = idleQuest(clearTheWay());
        if (!quest)
            break;
        game_.tap(*quest);
    }
}

// The state is taken before the wait, so a blow within those 4 seconds counts as progress. After
// them the battle has 10 more to change.
void Bot::watchBattle()
{
    const std::string before = stateOfBattle();
    game_.wait(kSecondsBetweenRounds);
    try {
        game_.waitUntil([&before] { return stateOfBattle() != before; }, kLongestLullSeconds);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("the battle stands still at " + before);
    }
}

} // namespace playtest
