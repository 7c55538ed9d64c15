// Shows the stage in a window, as large as fits in proportion: scaled by the GPU if there is one,
// and else in software.
#pragma once

#include "engine/Renderer.h"

#include <memory>

struct SDL_Window;

namespace engine {

class WindowRenderer {
public:
    explicit WindowRenderer(SDL_Window& window, // which outlives it
                            Redraw redraw = Redraw::Changes);
    ~WindowRenderer();

    // Never waits for the display's refresh, and hands the window only what changed.
    void present(const Stage& stage);
    // The window lost its pixels, as when it is uncovered: the next present hands it all.
    void repaint() { repaint_ = true; }
    // From the coordinates of a mouse event. A point on the black bars lies outside the stage.
    Vec2 toWorld(const Stage& stage, int windowX, int windowY) const;

private:
    class Gpu;

    void presentInSoftware(const Bitmap& frame, Size picture);

    SDL_Window& window_;
    Renderer renderer_;
    ScaledFrame scaled_;
    Bitmap picture_;               // where the window keeps its pixels otherwise
    const void* screen_ = nullptr; // the window's surface that was last drawn on
    PixelRect shown_;              // where on it the picture stands
    bool repaint_ = true;
    std::unique_ptr<Gpu> gpu_; // null without one
};

} // namespace engine
