#include "engine/RendererProbe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// A driver that hangs must not keep the game from starting.
constexpr std::chrono::milliseconds kLongestWait{10000};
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

// A name goes into a line of the game's log, and so to a terminal: a break, a return or an escape
// in it could make up a line of the game's own or wipe one out. Renderers name themselves in ASCII.
std::string printable(std::string name)
{
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' ' || letter > '~'; }, ' ');
    return name;
}

// A letter for the kind, another for the device, and the name, on one line.
std::string told(const RendererFound& found)
{
    const char kind = found.kind == RendererKind::Hardware   ? 'H'
                      : found.kind == RendererKind::Software ? 'S'
                                                             : 'N';
    return std::string{kind, found.graphicsDevice ? 'D' : '-'} + printable(found.name) + '\n';
}

constexpr std::size_t kLongestAnswer = 4096;

struct Answer {
    std::string said;
    bool waitedOut = false; // the longest wait passed without a whole line
};

// Up to the end of the first line, within the longest wait all told.
Answer readAnswer(int from, std::chrono::milliseconds longest)
{
    const auto deadline = std::chrono::steady_clock::now() + longest;
    Answer answer;
    std::array<char, 256> chunk{};
    pollfd waiting{from, POLLIN, 0};
    while (answer.said.find('\n') == std::string::npos && answer.said.size() < kLongestAnswer) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = left.count() <= 0 ? 0 : poll(&waiting, 1, static_cast<int>(left.count()));
        answer.waitedOut = ready == 0;
        if (ready <= 0)
            break;
        const ssize_t got = read(from, chunk.data(), chunk.size());
        if (got <= 0)
            break;
        answer.said.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return answer;
}

std::string asWaited(std::chrono::milliseconds wait)
{
    return wait.count() % 1000 == 0 ? std::to_string(wait.count() / 1000) + " s"
                                    : std::to_string(wait.count()) + " ms";
}

// For the log, where the probe told nothing of use: what became of it. One that still ran once
// its output was closed was ended by the game; a kill comes too late to change the end of one that
// was ending by itself.
std::string whatBecameOf(const std::string& name, const std::string& said, int status)
{
    if (said.find('\n') != std::string::npos || said.size() >= kLongestAnswer)
        return name + " answered what it never says";
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return name + " closed its output without an answer, and was ended";
    if (WIFSIGNALED(status))
        return name + " ended without an answer, by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return name + " ended without an answer, with status " +
               std::to_string(WEXITSTATUS(status));
    return name + " ended without an answer";
}

} // namespace

RendererFound lookForAGpu(const std::string& videoDrivers)
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!hasDeviceNode() && !(wayland && *wayland))
        return {};
    return askTheProbe(program(), videoDrivers, kLongestWait);
}

RendererFound askTheProbe(const std::string& program, const std::string& videoDrivers,
                          std::chrono::milliseconds longest)
{
    // Where it can't be asked, the game scales the picture itself, which costs little anywhere.
    RendererFound unknown{true, RendererKind::None, ""};
    const std::string name = std::filesystem::path(program).filename();
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        unknown.name = "no pipe to ask " + name + " through: " + std::strerror(errno);
        return unknown;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // What a driver says as it fails to load, as on many virtual machines, is no news to a player.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // In a group of its own, so that whatever a driver starts goes with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string path = program;
    std::string drivers = videoDrivers;
    char* arguments[] = {path.data(), drivers.data(), nullptr};
    pid_t child = 0;
    const int refused =
        posix_spawn(&child, path.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    const Answer answer = refused == 0 ? readAnswer(ends[0], longest) : Answer{};
    close(ends[0]);
    if (refused != 0) {
        unknown.name = printable(path) + " could not be run: " + std::strerror(refused);
        return unknown;
    }
    kill(-child, SIGKILL); // where it hangs; it has said all that it will
    int status = 0;
    waitpid(child, &status, 0);
    if (const auto heard = heardFromTheProbe(answer.said))
        return *heard;
    unknown.name = answer.waitedOut ? name + " gave no answer within " + asWaited(longest) +
                                          ", which the start waited for"
                                    : whatBecameOf(name, answer.said, status);
    return unknown;
}

void tellWhatARendererRunsOn(const char* videoDrivers)
{
    // A game that is ended while it waits for the answer takes the probe with it, and whatever a
    // driver started meanwhile, which is of the probe's group where the game started it.
    std::signal(SIGTERM, [](int) {
        if (getpgrp() == getpid())
            kill(0, SIGKILL);
        _exit(EXIT_FAILURE);
    });
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        _exit(EXIT_FAILURE);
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

// Nothing for what is not a whole answer, as where a driver wrote on the probe's output too.
std::optional<RendererFound> heardFromTheProbe(const std::string& answer)
{
    if (answer.size() < 3 || answer.back() != '\n' ||
        std::string_view("HSN").find(answer[0]) == std::string_view::npos ||
        (answer[1] != 'D' && answer[1] != '-') || answer.find('\n') != answer.size() - 1)
        return std::nullopt;
    RendererFound found;
    found.kind = answer[0] == 'H'   ? RendererKind::Hardware
                 : answer[0] == 'S' ? RendererKind::Software
                                    : RendererKind::None;
    found.graphicsDevice = answer[1] == 'D';
    found.name = printable(answer.substr(2, answer.size() - 3));
    return found;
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
