#include "engine/RendererProbe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// A driver that hangs must not keep the game from starting.
constexpr int kLongestAnswerMs = 10000;

bool hasDeviceNode()
{
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) ||
           std::filesystem::exists("/dev/nvidiactl", ignored);
}

std::string glRenderer()
{
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// On a hidden window, as the game's would be made. Wayland offers no other way into a window than
// OpenGL, so it counts as a graphics device.
RendererFound lookHere()
{
    RendererFound found;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return found;
    const char* driver = SDL_GetCurrentVideoDriver();
    found.graphicsDevice = hasDeviceNode() || (driver && std::string_view(driver) == "wayland");
    SDL_Window* window =
        found.graphicsDevice ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN) : nullptr;
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer)
        found.kind = kindOf(*renderer, found.name);
    return found;
}

// A letter for the kind, another for the device, and the name.
std::string told(const RendererFound& found)
{
    const char kind = found.kind == RendererKind::Hardware   ? 'H'
                      : found.kind == RendererKind::Software ? 'S'
                                                             : 'N';
    return std::string{kind, found.graphicsDevice ? 'D' : '-'} + found.name;
}

RendererFound heard(const std::string& answer)
{
    RendererFound found;
    if (answer.size() < 2)
        return found;
    found.kind = answer[0] == 'H'   ? RendererKind::Hardware
                 : answer[0] == 'S' ? RendererKind::Software
                                    : RendererKind::None;
    found.graphicsDevice = answer[1] == 'D';
    found.name = answer.substr(2);
    return found;
}

std::string readAll(int from)
{
    std::string answer;
    std::array<char, 256> chunk{};
    pollfd waiting{from, POLLIN, 0};
    while (poll(&waiting, 1, kLongestAnswerMs) > 0) {
        const ssize_t got = read(from, chunk.data(), chunk.size());
        if (got <= 0)
            break;
        answer.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return answer;
}

} // namespace

RendererFound lookForAGpu()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!hasDeviceNode() && !(wayland && *wayland))
        return {};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        const std::string answer = told(lookHere());
        const ssize_t written = write(ends[1], answer.data(), answer.size());
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(ends[1]);
    const std::string answer = child > 0 ? readAll(ends[0]) : "";
    close(ends[0]);
    if (child > 0) {
        kill(child, SIGKILL); // where it hangs; it has said all that it will
        waitpid(child, nullptr, 0);
    }
    return heard(answer);
}

RendererKind kindOf(SDL_Renderer& renderer, std::string& name)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    name = info.name ? info.name : "";
    // OpenGL calls itself accelerated whatever it runs on.
    const std::string gl = SDL_GL_GetCurrentContext() ? glRenderer() : "";
    if (!gl.empty())
        name += " on " + gl;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || isSoftwareGl(gl) ? RendererKind::Software
                                                                         : RendererKind::Hardware;
}

bool isSoftwareGl(std::string_view glRenderer)
{
    std::string lower(glRenderer);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    // Mesa's three: llvmpipe, softpipe and the old swrast, which calls itself a rasterizer.
    constexpr std::array<std::string_view, 4> kEmulations = {"llvmpipe", "softpipe", "swrast",
                                                             "software rasterizer"};
    return std::ranges::any_of(kEmulations, [&lower](std::string_view name) {
        return lower.find(name) != std::string::npos;
    });
}

} // namespace engine
