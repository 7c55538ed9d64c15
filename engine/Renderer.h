// Turns the stage into pixels. Every frame is composed in memory, one pixel to a design point, so
// it is the same with or without a GPU or a display; a window only has to scale it.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Stage;

// Draws off-screen. Needs no SDL_Init.
class Renderer {
public:
    // The stage as it stands, at its visible size. Valid until the next call.
    const Bitmap& draw(const Stage& stage);
    // Draws the stage and writes it at its screen size; false when the file can't be written.
    bool savePng(const Stage& stage, const std::string& path);

private:
    Bitmap frame_;
};

// Shows the stage in a window, as large as fits in proportion: scaled by the GPU if there is one,
// and else in software.
class WindowRenderer {
public:
    explicit WindowRenderer(SDL_Window& window); // which outlives it
    ~WindowRenderer();

    // Never waits for the display's refresh.
    void present(const Stage& stage);
    // From the coordinates of a mouse event. A point on the black bars lies outside the stage.
    Vec2 toWorld(const Stage& stage, int windowX, int windowY) const;

private:
    class Gpu;

    void presentInSoftware(const Bitmap& frame, Size picture);

    SDL_Window& window_;
    Renderer renderer_;
    Bitmap scaled_;
    std::unique_ptr<Gpu> gpu_; // null without one
};

} // namespace engine
