// Plain dialogs, drawn on the stage's overlay in the system font. They take all input while they
// are up, do not block the game, and outlive a change of scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

struct DialogButton {
    std::string name; // of the button's node
    std::string caption;
    std::function<void()> onPress{}; // called once the dialog has closed
};

// The buttons stand from left to right. The Back key presses the first. Gives the dialog, for a
// caller that may take it away again.
std::weak_ptr<Node> showDialog(std::string title, std::string text,
                               std::vector<DialogButton> buttons);

// A dialog with one button, named MESSAGE_OK.
void showMessageBox(std::string text, std::string title);

} // namespace engine
