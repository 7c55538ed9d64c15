#include "tools/playtest/VirtualDisplay.h"

#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace playtest {
namespace {

std::string whole(float number)
{
    return std::to_string(std::lround(number));
}

std::vector<std::string> serverCommand(const std::string& frameBuffer, const std::string& screen,
                                       Visuals visuals)
{
    std::vector<std::string> command{"Xvfb",   "-displayfd", "1",       "-noreset", "-nocursor",
                                     "-fbdir", frameBuffer,  "-screen", "0",        screen};
    if (visuals == Visuals::OnlyItsDepth)
        command.insert(command.end(), {"-extension", "Composite"});
    return command;
}

} // namespace

VirtualDisplay::VirtualDisplay(engine::Size size, int depth, Visuals visuals)
    : size_(size), bytesPerPixel_(depth > 16 ? 4 : (depth + 7) / 8),
      server_(serverCommand(
          frameBuffer_.path(),
          whole(size.width) + 'x' + whole(size.height) + 'x' + std::to_string(depth), visuals))
{
    eventually([this] { return server_.output().ends_with('\n') || server_.hasEnded(); });
    if (!server_.output().ends_with('\n'))
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    variable_ = "DISPLAY=:" + std::to_string(std::stoi(server_.output()));
}

VirtualDisplay::~VirtualDisplay()
{
    resume(); // or it would not hear that it is to end
}

// The server's file is a header, and then the rows of pixels up to its end. A window manager's
// frame is a line or two across the row.
bool VirtualDisplay::isBlank() const
{
    const std::streamoff rowBytes = std::lround(size_.width) * bytesPerPixel_;
    std::string row(rowBytes, '\0');
    std::ifstream(frameBuffer_ / "Xvfb_screen0", std::ios::binary)
        .seekg(-rowBytes * std::lround(size_.height / 2), std::ios::end)
        .read(row.data(), rowBytes);
    return std::ranges::count(row, '\0') > rowBytes * 9 / 10;
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), {"env", variable_, "xdotool"});
    Process tool(std::move(arguments));
    tool.wait();
    return tool.output();
}

std::string VirtualDisplay::gameWindow() const
{
    const std::string found = xdotool({"search", "--onlyvisible", "--class", "rokuzane"});
    return found.substr(0, found.find('\n'));
}

void VirtualDisplay::click(engine::Vec2 point) const
{
    const std::string window = gameWindow();
    const std::string geometry = xdotool({"getwindowgeometry", window}); // ends in "404x720"
    const float height = std::stof(geometry.substr(geometry.rfind('x') + 1));
    const float scale = height / engine::EngineOptions{}.screenSize.height;
    xdotool({"mousemove", "--window", window, whole(point.x * scale),
             whole(height - point.y * scale), "click", "1"});
}

void VirtualDisplay::manageWindows()
{
    windowManager_ = std::make_unique<Process>(
        std::vector<std::string>{"env", variable_, "openbox", "--sm-disable"});
    // It says on the root window that it manages as soon as it has claimed the screen, but a
    // window that asks to be shown while it starts up waits until something else happens on the
    // display, as a game does that opens its window then: for ever, here. So it is asked for one
    // desktop more, again until it has it, which it does only once it hears what windows ask, and
    // then for as many as before.
    const auto desktops = [this] {
        Process look({"env", variable_, "xprop", "-root", "_NET_NUMBER_OF_DESKTOPS"});
        look.wait();
        const std::string said = look.output();
        const auto equals = said.find(" = ");
        return equals == std::string::npos ? 0 : std::atoi(said.c_str() + equals + 3);
    };
    const auto hasDone = [&](int count) {
        return eventually(
                   [&] {
                       xdotool({"set_num_desktops", std::to_string(count)});
                       return desktops() == count || windowManager_->hasEnded();
                   },
                   std::chrono::milliseconds(100)) &&
               !windowManager_->hasEnded();
    };
    int before = 0;
    eventually([&] { return (before = desktops()) > 0 || windowManager_->hasEnded(); });
    if (before == 0 || !hasDone(before + 1) || !hasDone(before))
        throw std::runtime_error("openbox did not start: " + windowManager_->errors());
}

bool VirtualDisplay::isManaged(const std::string& window) const
{
    Process look({"env", variable_, "xprop", "-id", window, "WM_STATE", "_NET_FRAME_EXTENTS"});
    look.wait();
    return look.output().find("Normal") != std::string::npos &&
           look.output().find("_NET_FRAME_EXTENTS(CARDINAL)") != std::string::npos;
}

void VirtualDisplay::freeze()
{
    server_.signal(SIGSTOP);
}

void VirtualDisplay::resume()
{
    server_.signal(SIGCONT);
}

} // namespace playtest
