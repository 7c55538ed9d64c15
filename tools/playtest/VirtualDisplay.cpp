#include "tools/playtest/VirtualDisplay.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace playtest {
namespace {

std::string whole(float number)
{
    return std::to_string(std::lround(number));
}

} // namespace

VirtualDisplay::VirtualDisplay(engine::Size size, int depth)
    : size_(size), bytesPerPixel_(depth > 16 ? 4 : (depth + 7) / 8),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", frameBuffer_.path(),
               "-screen", "0",
               whole(size.width) + 'x' + whole(size.height) + 'x' + std::to_string(depth)})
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

// The server's file is a header, and then the rows of pixels up to its end.
bool VirtualDisplay::isBlank() const
{
    const std::streamoff rowBytes = std::lround(size_.width) * bytesPerPixel_;
    std::string row(rowBytes, '\0');
    std::ifstream(frameBuffer_ / "Xvfb_screen0", std::ios::binary)
        .seekg(-rowBytes * std::lround(size_.height / 2), std::ios::end)
        .read(row.data(), rowBytes);
    return std::ranges::count(row, '\0') == rowBytes;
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

void VirtualDisplay::freeze()
{
    server_.signal(SIGSTOP);
}

void VirtualDisplay::resume()
{
    server_.signal(SIGCONT);
}

} // namespace playtest
