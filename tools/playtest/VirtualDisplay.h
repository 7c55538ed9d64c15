// An X server without a monitor, on which the real launcher can be watched and clicked.
#pragma once

#include "engine/Geometry.h"
#include "tools/playtest/Process.h"

#include <memory>
#include <string>
#include <vector>

namespace playtest {

// Beside those of its own depth, an X server offers a visual of 32 bits for windows with alpha, as
// most do; or only those of its depth, as one without the compositing extension.
enum class Visuals { WithAlpha, OnlyItsDepth };

class VirtualDisplay {
public:
    // In pixels, of 24 bits or, as some displays have, of 30, 16 or 8. Throws std::runtime_error
    // when the server does not come up.
    explicit VirtualDisplay(engine::Size size, int depth = 24,
                            Visuals visuals = Visuals::WithAlpha);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // For the environment of a program that is to show here, as in "DISPLAY=:7".
    const std::string& variable() const { return variable_; }
    // True while nothing has been drawn across the middle of the screen, but a window's frame.
    bool isBlank() const;

    // What xdotool prints for these arguments.
    std::string xdotool(std::vector<std::string> arguments) const;
    // The id of the game's window; empty while there is none.
    std::string gameWindow() const;
    // In design points. The window must have the shape that it opened with.
    void click(engine::Vec2 point) const;

    // From now on, a window manager frames and places the windows, and holds them to the least
    // size that they ask for, as on a player's desktop. Throws std::runtime_error when it does not
    // come up.
    void manageWindows();
    // Whether the window manager has framed the window and shows it.
    bool isManaged(const std::string& window) const;

    // Stops the server as if it had hung: it keeps its connections and answers none, until
    // `resume` or the end of the display.
    void freeze();
    void resume();

private:
    engine::Size size_;
    int bytesPerPixel_;
    TemporaryFolder frameBuffer_;
    Process server_;
    std::string variable_;
    std::unique_ptr<Process> windowManager_;
};

} // namespace playtest
