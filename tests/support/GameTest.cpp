/*
 * Carries out the fixture's checks and look-ups on top of the driver. The constructor hands the
 * driver a watcher that looks for untranslated texts, and the destructor looks once more and then
 * asks for missing resources, so a test can fail on either without an assertion of its own. The
 * look-ups take a new picture of the screen at each call, so an answer holds only until the game
 * moves on.
 */
#include "tests/support/GameTest.h"

#include "Classes/OruUtils.h"
#include "tools/playtest/Saves.h"

#include <algorithm>
#include <stdexcept>

using playtest::ShownButton;
using playtest::ShownLabel;

namespace {

// What the language table gives for a text that it lacks.
constexpr std::string_view kUntranslated = "NONE_TEXT";

} // namespace

GameTest::GameTest(playtest::DriverOptions options) : game(std::move(options))
{
    game.setWatcher([this] { checkTexts(); });
}

GameTest::~GameTest()
{
    // Covers what the last action of the test put on the screen.
    checkTexts();
    EXPECT_THAT(game.takeMissingResources(), testing::IsEmpty()) << "resources are missing";
}

void GameTest::checkTexts()
{
    // A game that isn't running has no screen to read, as when a test ends after closing it.
    if (!game.isRunning())
        return;
    for (const ShownLabel& shown : game.screen().labels) {
        // The text is searched for the mark, so "NONE_TEXT x3" counts too. Only a text with the
        // mark reaches the insert, whose `second` is false for a repeat: a label that stays up for
        // many frames fails the test once.
        if (shown.text.find(kUntranslated) != std::string::npos &&
            untranslated_.insert(shown.text).second) {
            ADD_FAILURE() << "the untranslated text \"" << shown.text << "\" is shown at "
                          << shown.centre.x << ", " << shown.centre.y;
        }
    }
}

void GameTest::prepare(const std::map<std::string, std::string>& save)
{
    for (const auto& [key, text] : save)
        game.set(key, text);
}

void GameTest::skipTutorial()
{
    playtest::skipGuide();
}

void GameTest::startPastTutorial()
{
    skipTutorial();
    game.start();
}

std::string GameTest::saved(std::string_view key) const
{
    // An absent key and an empty value look the same here.
    return game.get(key).value_or("");
}

std::int64_t GameTest::savedNumber(std::string_view key) const
{
    return OruUtils::toInt64(saved(key));
}

bool GameTest::flag(std::string_view key) const
{
    return game.getPlain(key) == engine::Store::Value(true);
}

bool GameTest::hasUnlocked(const std::string& achievement) const
{
    return flag("standin_unlocked_" + achievement);
}

std::vector<std::string> GameTest::texts() const
{
    std::vector<std::string> all;
    for (const ShownLabel& shown : game.screen().labels)
        all.push_back(shown.text);
    return all;
}

bool GameTest::shows(std::string_view text) const
{
    return std::ranges::count(texts(), text) > 0;
}

bool GameTest::showsPart(std::string_view fragment) const
{
    return std::ranges::any_of(texts(), [fragment](const std::string& text) {
        return text.find(fragment) != std::string::npos;
    });
}

ShownLabel GameTest::label(std::string_view text) const
{
    // The list is kept in a variable because `found` points into it. Labels come in draw order, so
    // the search from the back meets the topmost first.
    const std::vector<ShownLabel> labels = game.screen().labels;
    const auto found = std::find_if(labels.rbegin(), labels.rend(),
                                    [text](const ShownLabel& shown) { return shown.text == text; });
    if (found == labels.rend())
        throw std::runtime_error("no label " + std::string(text) + " is shown");
    return *found;
}

bool GameTest::hasButton(std::string_view name) const
{
    return game.screen().topmostButton(name).has_value();
}

ShownButton GameTest::button(std::string_view name) const
{
    return game.button(name);
}

std::vector<ShownButton> GameTest::buttons(std::string_view name) const
{
    std::vector<ShownButton> found = game.screen().buttonsNamed(name);
    // y grows upwards, so the greater comes first: buttons at 500 and 900 are returned as 900,
    // 500. The stable sort keeps buttons of equal height in the order in which the screen lists
    // them.
    std::ranges::stable_sort(found, std::greater(),
                             [](const ShownButton& shown) { return shown.centre.y; });
    return found;
}

std::string GameTest::scene() const
{
    return std::string(playtest::runningSceneName());
}

int GameTest::backState() const
{
    return game.screen().backState;
}
