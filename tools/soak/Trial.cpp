/*
 * Plays as a finger would, on buttons that are found by walking the nodes on stage.
 * `buttonsInReach()` works out what can be touched, the taps look names up in it, and each input
 * is noted in the journal before it is made. Each note also winds up the alarm that ends a silent
 * trial.
 */
#include "tools/soak/Trial.h"

#include "Classes/OruUtils.h"
#include "engine/ColorLayer.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <unistd.h>

#include <stdexcept>

using namespace engine;
using playtest::ShownButton;

namespace soak {
namespace {

// In real time, with room for a sanitized build on a busy machine.
constexpr unsigned kSecondsUntilHung = 120;
constexpr double kSecondsToComeIntoReach = 3;

} // namespace

void require(bool holds, std::string_view otherwise)
{
    if (!holds)
        throw std::runtime_error(std::string(otherwise));
}

std::string describe(Vec2 point)
{
    return OruUtils::format("%.0f %.0f", point.x, point.y);
}

std::vector<ShownButton> buttonsInReach()
{
    std::vector<ShownButton> buttons;
    // Nothing can be pressed during a fade, so a tap by name waits until it is over.
    if (stage().isFading())
        return buttons;
    // Relies on the nodes coming from the bottom up: a shield strikes out the buttons met before
    // it, and those met later lie on top and stay. The centre decides, as that is where a tap
    // lands.
    stage().visitShown([&buttons](const Node& node) {
        if (const auto button = playtest::asShownButton(node)) {
            if (button->enabled)
                buttons.push_back(*button);
        } else if (dynamic_cast<const TouchShield*>(&node)) {
            std::erase_if(buttons, [cover = node.worldBounds()](const ShownButton& beneath) {
                return cover.contains(beneath.centre);
            });
        }
    });
    return buttons;
}

std::optional<ShownButton> buttonInReach(std::string_view name)
{
    playtest::Screen reach;
    reach.buttons = buttonsInReach();
    return reach.topmostButton(name);
}

Trial::Trial(const playtest::DriverOptions& options, Journal& journal)
    : game(options), dice(options.seed), journal_(journal)
{}

void Trial::note(std::string_view action)
{
    journal_.add(action);
    // Replaces the alarm that is still pending, so the time counts from the latest note.
    alarm(kSecondsUntilHung);
}

void Trial::start()
{
    note("start");
    game.start();
}

void Trial::wait(double seconds)
{
    note(OruUtils::format("wait %.2f", seconds));
    game.wait(seconds);
}

void Trial::tap(const ShownButton& button)
{
    note(OruUtils::format("tap %s (%s %s)", describe(button.centre), button.name, button.image));
    game.tap(button.centre);
}

void Trial::tap(std::string_view name)
{
    if (tapIfInReach(name))
        return;
    note("wait for " + std::string(name));
    game.waitUntil([name] { return buttonInReach(name).has_value(); }, kSecondsToComeIntoReach);
    // Looked up afresh, since the button may have moved while it came into reach.
    tapIfInReach(name);
}

bool Trial::tapIfInReach(std::string_view name)
{
    const auto button = buttonInReach(name);
    if (button)
        tap(*button);
    return button.has_value();
}

void Trial::type(std::string_view letters)
{
    // A letter without a key in reach is passed over.
    for (const char letter : letters)
        tapIfInReach({&letter, 1});
}

void Trial::draw()
{
    note("draw");
    Renderer().draw(stage());
}

} // namespace soak
