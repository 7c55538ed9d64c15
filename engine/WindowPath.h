// How a window's picture reaches the screen, chosen from what the machine offers: by the GPU, by
// the game's own scaling, or by a renderer where the window has no pixels that the game can write.
// The player gets the same picture on each; what differs is its cost. OpenGL in software, as Mesa's
// on a machine whose graphics device draws no 3D, costs ten times what our own scaling does.
#pragma once

#include "engine/RendererProbe.h"

#include <string>

namespace engine {

enum class WindowPath { Gpu, OwnScaling, Renderer };

// Looked at before the window is made.
struct DisplayFacts {
    // A node of a graphics device in /dev, or Wayland: OpenGL may run on a GPU.
    bool graphicsDevice = false;
    // Asked only where there is a graphics device, with the renderer's name and what it runs on,
    // or for none what kept the probe from telling.
    RendererKind renderer = RendererKind::None;
    std::string rendererName;
    // SDL writes the pixels of windows made on the display's own visual, as on 24, 16 or 15 bits.
    bool defaultVisualHasPixels = true;
    // Or else the display may offer a visual of 8 bits a colour, as many of 30 bits do; 0 for none.
    unsigned long trueColourVisual = 0;
    // SDL's driver for Wayland gives a window no pixels of its own on any display.
    bool onWayland = false;
};

struct WindowPlan {
    WindowPath path = WindowPath::OwnScaling;
    unsigned long visual = 0; // that the window is made on, or 0 for the display's own
    std::string why;          // for the log line that names the path
};

WindowPlan planWindow(const DisplayFacts& facts);

// Who scales a window's picture: as chosen from what the machine offers, as a player's window
// does, or always the game's own scaling (as on a machine without a graphics device) or the GPU,
// for tests and checks.
enum class Scaler { Chosen, Software, Gpu };

// From what `gpu` found before SDL's video started, where `scaler` leaves it to the machine, and
// the display's visuals. SDL's video must be running, and the window not yet made.
WindowPlan choosePath(Scaler scaler, const RendererFound& gpu);

} // namespace engine
