#include "engine/RendererProbe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
constexpr const char* kProgram = "rokuzane-gpu-probe";

// In the bin folder beside the lib folder that this code is loaded from.
std::filesystem::path program()
{
    Dl_info library{};
    const auto current = &program;
    dladdr(reinterpret_cast<const void*>(current), &library);
    return std::filesystem::absolute(library.dli_fname).parent_path() / "../bin" / kProgram;
}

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

RendererFound lookForAGpu(const std::string& videoDrivers)
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!hasDeviceNode() && !(wayland && *wayland))
        return {};
    // Where it can't be asked, the game scales the picture itself, which costs little anywhere.
    RendererFound unknown{true, RendererKind::None, ""};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return unknown;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // What a driver says as it fails to load, as on many virtual machines, is no news to a player.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program();
    std::string drivers = videoDrivers;
    char* arguments[] = {path.data(), drivers.data(), nullptr};
    pid_t child = 0;
    const int refused = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    const std::string answer = refused == 0 ? readAll(ends[0]) : "";
    close(ends[0]);
    if (refused != 0)
        return unknown;
    kill(child, SIGKILL); // where it hangs; it has said all that it will
    waitpid(child, nullptr, 0);
    return answer.size() < 2 ? unknown : heard(answer);
}

void tellWhatARendererRunsOn(const char* videoDrivers)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers);
    const std::string answer = told(lookHere());
    const ssize_t written = write(STDOUT_FILENO, answer.data(), answer.size());
    // Without letting go of the driver, which takes a while and is of no use now.
    _exit(written == static_cast<ssize_t>(answer.size()) ? EXIT_SUCCESS : EXIT_FAILURE);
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
