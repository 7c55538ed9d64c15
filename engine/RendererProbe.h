// What OpenGL, or whichever of SDL's renderers opens first, runs on: a GPU, or an emulation in
// software, as Mesa's beside a graphics device that draws no 3D. Asked by a program of its own,
// rokuzane-gpu-probe in the bin folder beside the game's lib, so that the driver's libraries never
// load into the game where they will not scale its picture: Mesa's in software keep some 60 MB
// resident. A copy of the game without that program scales the picture itself wherever its window
// has pixels to write.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace engine {

enum class RendererKind { None, Software, Hardware };

struct RendererFound {
    bool graphicsDevice = false; // a node of one in /dev, or Wayland, where OpenGL may be a GPU's
    RendererKind kind = RendererKind::None; // asked only where there is a graphics device
    // With what OpenGL says that it renders on; for none, what kept the probe from telling, if
    // anything did.
    std::string name;
};

// With SDL's video drivers to try, in its order; the start waits 10 s at most for the answer.
RendererFound lookForAGpu(const std::string& videoDrivers);
// The same of a program given, waited for as long as given. Where it answers nothing of use, the
// game scales the picture itself. Whatever the program started in its process group goes with it,
// and so does the game's own probe where the game ends while it waits.
RendererFound askTheProbe(const std::string& program, const std::string& videoDrivers,
                          std::chrono::milliseconds longest);
// The program's part: it tells the answer on its standard output, and ends the process.
[[noreturn]] void tellWhatARendererRunsOn(const char* videoDrivers);

// A renderer that is open: its context is current, as it is once the renderer is made.
RendererKind kindOf(SDL_Renderer& renderer, std::string& name);

// What the probe's output tells: nothing for what is not one whole line of an answer, as where a
// driver wrote on it too, or the probe was cut short. What is not printable in the name, as a
// return or an escape, is a space.
std::optional<RendererFound> heardFromTheProbe(const std::string& answer);

// Whether OpenGL, by what it says that it renders on, is an emulation in software.
bool isSoftwareGl(std::string_view glRenderer);

} // namespace engine
