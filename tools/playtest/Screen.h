// What a player would see at one moment: the labels and buttons that are shown and in view, in
// draw order, so that the last is the topmost. Places are in design points.
#pragma once

#include "engine/Node.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct ShownLabel {
    std::string text;
    engine::Vec2 centre;
    engine::Size size;
};

struct ShownButton {
    std::string name;
    std::string image; // the file name of the normal picture
    bool enabled = false;
    engine::Vec2 centre;
};

struct Screen {
    std::string scene; // "title", "game" or "costume"; empty for any other
    int backState = 0; // of the game scene
    std::size_t nodes = 0;
    std::vector<ShownLabel> labels;
    std::vector<ShownButton> buttons;

    // A button goes by its node's name or by its picture's file name.
    std::vector<ShownButton> buttonsNamed(std::string_view name) const;
    std::optional<ShownButton> topmostButton(std::string_view name) const;
};

Screen readScreen();
// Nothing for a node that is no button, or whose place to press is out of view.
std::optional<ShownButton> asShownButton(const engine::Node& node);
// What `Screen::scene` would be.
std::string_view runningSceneName();

} // namespace playtest
