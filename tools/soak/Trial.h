// One trial of the game: a driver whose inputs go into a journal, and which presses only what a
// finger could reach. A check that fails throws std::runtime_error.
#pragma once

#include "tools/playtest/Driver.h"
#include "tools/soak/Dice.h"
#include "tools/soak/Journal.h"

namespace soak {

void require(bool holds, std::string_view otherwise);
std::string describe(engine::Vec2 point);

// The enabled buttons that no popup, comic or overlay covers, the topmost last.
std::vector<playtest::ShownButton> buttonsInReach();
// The topmost of them with that name or picture.
std::optional<playtest::ShownButton> buttonInReach(std::string_view name);

class Trial {
public:
    Trial(const playtest::DriverOptions& options, Journal& journal);

    // Says what is about to be done. A trial that falls silent for long is ended as hung.
    void note(std::string_view action);

    // As the driver's, with a note.
    void start();
    void wait(double seconds);
    void tap(const playtest::ShownButton& button);
    void tap(std::string_view name); // waits a moment for it to come into reach
    bool tapIfInReach(std::string_view name);

    // On the keyboard of the coupon popup.
    void type(std::string_view letters);
    // Runs the renderer, which the driver leaves alone.
    void draw();

    playtest::Driver game;
    Dice dice;

private:
    Journal& journal_;
};

} // namespace soak
