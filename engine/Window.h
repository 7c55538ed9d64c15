// The desktop window, and the loop that runs an engine in it in real time. The mouse is the finger
// and Esc is Back; a minimised window is a game in the background.
#pragma once

#include "engine/Geometry.h"
#include "engine/WindowPath.h"
#include "engine/WindowRenderer.h"

#include <atomic>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

class Window {
public:
    // Opens in the given shape, as large as suits the display. Throws std::runtime_error, with a
    // line for the player, when there is none, or no way to draw on it.
    // Frames are drawn where they change, unless `redraw` asks for them whole, and scaled as
    // `scaler` says.
    Window(const std::string& title, Size shape, Redraw redraw = Redraw::Changes,
           Scaler scaler = Scaler::Chosen);
    ~Window();

    // Turns and draws frames, sleeping in between, until the game quits, which closing the window
    // asks it to, or `stop` is set, as a signal handler may do.
    void run(Engine& engine, const std::atomic<bool>& stop);

    // The parts of a frame of `run` but the turn, for a check that turns the engine itself: the
    // events that wait, and the stage shown.
    void handleEvents(Engine& engine);
    void present();
    // What the window is handed, seen by `watcher` from now on; null for none.
    void watch(WindowWatcher* watcher) { renderer_->watch(watcher); }

private:
    struct Video {
        explicit Video(Scaler scaler);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        RendererFound gpu; // where the scaler is chosen
    };

    void handle(const SDL_Event& event, Engine& engine);
    void handleMouse(const SDL_Event& event);

    Video video_;
    WindowPlan plan_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<WindowRenderer> renderer_;
    bool fingerDown_ = false;
};

} // namespace engine
