// Shows the stage in a window, as large as fits in proportion: scaled by the GPU, or by our own
// code, or by a renderer where the window has no pixels that we can write, as its plan says. A line
// in the log names the path, and why it was taken.
//
// The window is handed only what changed, unless it lost its pixels: a new surface, a new size, an
// expose or a GPU that lost its textures start its picture anew, from black and the whole frame.
#pragma once

#include "engine/Renderer.h"
#include "engine/WindowPath.h"

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Sees what a window is handed, for a check that it shows the whole picture. The window draws the
// same with or without one.
class WindowWatcher {
public:
    virtual ~WindowWatcher() = default;
    // In software: these parts of the window's surface were just handed to the window.
    virtual void handed(const SDL_Surface& screen, std::span<const SDL_Rect> parts) = 0;
    // By the GPU, or by a renderer where the window has no pixels of its own: the picture stands
    // drawn from `frame`, the texture of the frame, and is about to be presented.
    virtual void drawn(SDL_Renderer& renderer, SDL_Texture& frame) = 0;
};

class WindowRenderer {
public:
    // Our own code scales where the GPU is planned and SDL has no renderer for it after all. Throws
    // std::runtime_error, with a line for the player, when the window has neither pixels that we
    // can write nor a renderer.
    WindowRenderer(SDL_Window& window, // which outlives it
                   Redraw redraw, const WindowPlan& plan);
    ~WindowRenderer();

    // Never waits for the display's refresh, and hands the window only what changed. Throws
    // std::runtime_error, as the constructor does, where the window loses its pixels for good and
    // no renderer opens on it.
    void present(const Stage& stage);
    // The window lost its pixels, as when it is resized or uncovered, or the GPU its textures:
    // the next present starts the picture anew.
    void repaint() { repaint_ = true; }
    // From the coordinates of a mouse event. A point on the black bars lies outside the stage.
    Vec2 toWorld(const Stage& stage, int windowX, int windowY) const;

    // Null for none; the watcher must outlive its watch.
    void watch(WindowWatcher* watcher) { watcher_ = watcher; }

private:
    class Gpu;

    // All that tells a window's surface from the next: SDL may well put a new one, of another
    // size, where the last one was.
    struct Screen {
        const void* surface = nullptr;
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        std::uint32_t format = 0;
        PixelRect shown; // where on it the picture stands
        friend bool operator==(const Screen&, const Screen&) = default;
    };

    bool presentInSoftware(const Bitmap& frame, Size picture);
    void drawThroughARenderer(const std::string& why);
    void use(SDL_Renderer* renderer);
    void hand(SDL_Surface& screen, std::span<const SDL_Rect> parts);

    SDL_Window& window_;
    Renderer renderer_;
    ScaledFrame scaled_;
    Bitmap picture_; // where the window keeps its pixels otherwise
    Screen screen_;  // that was last drawn on
    bool repaint_ = true;
    std::unique_ptr<Gpu> gpu_; // or a renderer in its stead; null without either
    WindowWatcher* watcher_ = nullptr;
};

} // namespace engine
