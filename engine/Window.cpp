/*
 * Opens an SDL window and runs the game in it. Each round of the loop passes on the waiting
 * events, steps the engine by the time gone by, presents the stage and sleeps until the next frame
 * is due. In the background it only waits for events and lets the engine rest. The engine's
 * gameAtWork lock is held while events are handled and the game is stepped, but not while the loop
 * waits, presents or sleeps.
 */
#include "engine/Window.h"

#include "engine/Engine.h"
#include "engine/Stage.h"
#include "engine/WindowRenderer.h"
#include "engine/X11Visuals.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr float kShareOfDisplay = 0.9f;
constexpr float kSmallestScale = 0.25f;
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{0.25};
// A signal does not wake every video driver, so the background looks up now and then.
constexpr int kBackgroundNapMs = 250;

// Left to itself, SDL settles for a driver that shows nothing.
std::string driversWithADisplay()
{
    // SDL tries the list from left to right, so X11 goes before Wayland where both are set, and
    // KMSDRM is the last resort.
    std::string drivers;
    if (std::getenv("DISPLAY"))
        drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY"))
        drivers += "wayland,";
    return drivers + "KMSDRM";
}

std::string hexadecimal(unsigned long number)
{
    std::ostringstream digits;
    digits << std::hex << number;
    return digits.str();
}

Size fittedToDisplay(Size shape)
{
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return shape;
    // One factor for both sides keeps the proportions, and the 1 keeps a small shape from being
    // enlarged. On a usable area of 1920 by 1080, a shape of 1280 by 1920 gets min(1, 1.35,
    // 0.50625) and opens at 648 by 972.
    return shape * std::min({1.0f, kShareOfDisplay * static_cast<float>(display.w) / shape.width,
                             kShareOfDisplay * static_cast<float>(display.h) / shape.height});
}

// SDL tells no reason where the visual that its hint asks for is none of the display's.
std::string whyNoWindow()
{
    // Copied at once, since later SDL calls may overwrite the message.
    const std::string said = SDL_GetError();
    if (!said.empty())
        return said;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
    if (driver == "x11" && asked && *asked) {
        // As SDL reads it.
        const unsigned long visual = std::strtoul(asked, nullptr, 0);
        if (!offersX11Visual(visual)) {
            return "the display offers no visual 0x" + hexadecimal(visual) + ", which " +
                   SDL_HINT_VIDEO_X11_WINDOW_VISUALID + " asks for";
        }
    }
    return "SDL's " + driver + " driver gave no reason";
}

SDL_Window* openWindow(const std::string& title, Size shape, const WindowPlan& plan)
{
    // SDL reads this hint when it creates the window, so it has to be set before. The 0x tells SDL
    // the number's base.
    if (plan.visual != 0) {
        const std::string visual = "0x" + hexadecimal(plan.visual);
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual.c_str());
    }
    const Size size = fittedToDisplay(shape);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error("cannot open a window: " + whyNoWindow());
    const Size smallest = shape * kSmallestScale;
    SDL_SetWindowMinimumSize(window, static_cast<int>(smallest.width),
                             static_cast<int>(smallest.height));
    return window;
}

} // namespace

Window::Video::Video(Scaler scaler)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithADisplay().c_str());
    // SDL would otherwise catch SIGINT and SIGTERM itself; `run` leaves them to the program, whose
    // handler can set `stop`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game stays open for hours beside other work.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The probe has to come before SDL's video starts, as choosePath expects.
    if (scaler == Scaler::Chosen)
        gpu = lookForAGpu(driversWithADisplay());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("cannot open a window: there is no display");
    // Or an input method for Japanese would keep Esc to itself.
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_WasInit(0) names all subsystems still running, so SDL is shut down whole only when no
    // other part of the program uses it.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

// The members are built in the order the header declares them, and each needs those before it: the
// plan needs running video, the window needs the plan's visual, the renderer needs the window.
// They are destroyed in reverse. Reordering the declarations would break both.
Window::Window(const std::string& title, Size shape, Redraw redraw, Scaler scaler)
    : video_(scaler), plan_(choosePath(scaler, video_.gpu)),
      window_(openWindow(title, shape, plan_), SDL_DestroyWindow),
      renderer_(std::make_unique<WindowRenderer>(*window_, redraw, plan_))
{}

Window::~Window() = default;

void Window::run(Engine& engine, const std::atomic<bool>& stop)
{
    auto lastFrame = SteadyClock::now();
    // Kept in fractional seconds, so that an interval such as 1/60 is not rounded to clock ticks.
    std::chrono::time_point<SteadyClock, Seconds> nextFrame = lastFrame;
    SDL_Event event;
    // The game is held only between the calls that may wait on the display.
    while (!stop && !engine.hasQuit()) {
        if (engine.isInBackground()) {
            // Waits without the lock, and no longer than the nap, so that `stop` is noticed even
            // if no event comes.
            const bool hasEvent = SDL_WaitEventTimeout(&event, kBackgroundNapMs) != 0;
            const std::lock_guard atWork(engine.gameAtWork());
            if (hasEvent)
                handle(event, engine);
            engine.rest();
            // Time spent in the background is not handed to the game as one long step on its
            // return.
            lastFrame = SteadyClock::now();
            continue;
        }
        handleEvents(engine);

        const auto now = SteadyClock::now();
        {
            const std::lock_guard atWork(engine.gameAtWork());
            // A stall of 2 seconds steps the game by 0.25.
            engine.step(
                static_cast<float>(std::min<Seconds>(now - lastFrame, kLongestFrame).count()));
        }
        present();
        // `now` was taken before the step, so the time spent stepping and drawing counts towards
        // the next one.
        lastFrame = now;

        // Counting from the last due time keeps the rate exact; a late frame is not made up for.
        nextFrame = std::max<decltype(nextFrame)>(nextFrame + Seconds(engine.frameInterval()), now);
        // With frames 20 ms apart and one due at 100, a wake-up at 103 still makes the next due at
        // 120. A wake-up at 150 makes it due at 150, so this returns at once and the rhythm starts
        // afresh from there.
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::handleEvents(Engine& engine)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const std::lock_guard atWork(engine.gameAtWork());
        handle(event, engine);
    }
}

void Window::present()
{
    renderer_->present(stage());
}

void Window::handle(const SDL_Event& event, Engine& engine)
{
    if (event.type == SDL_QUIT) {
        engine.askToClose();
        // The game may ask the player first, which a minimised window would not show.
        if (!engine.hasQuit() && engine.isInBackground()) {
            SDL_ShowWindow(window_.get());
            SDL_RestoreWindow(window_.get());
        }
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        renderer_->repaint(); // the GPU lost the frame's texture
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The button may be let go while the window is out of sight. Forgetting the press
            // keeps later motion or a late release from reaching the stage.
            fingerDown_ = false;
            engine.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine.enterForeground();
            renderer_->repaint();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer_->repaint();
            break;
        default:
            break;
        }
    } else if (engine.isInBackground()) {
        // Window events are tested above this, as they are what brings the game back. Keys and
        // mouse are dropped meanwhile.
        return;
    } else if (event.type == SDL_KEYUP) {
        stage().releaseKey(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other);
    } else {
        handleMouse(event);
    }
}

void Window::handleMouse(const SDL_Event& event)
{
    // Motion and button events are different types that share x and y, hence the generic
    // parameter.
    const auto touchAt = [this](const auto& mouse) {
        return Touch{renderer_->toWorld(stage(), mouse.x, mouse.y)};
    };
    if (event.type == SDL_MOUSEMOTION && fingerDown_) {
        stage().touchMove(touchAt(event.motion));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Touch touch = touchAt(event.button);
        // A press beside the stage starts no touch. One that began inside goes on being followed
        // outside it until the button is released.
        fingerDown_ = Rect{{}, stage().visibleSize()}.contains(touch.location);
        if (fingerDown_)
            stage().touchDown(touch);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
               fingerDown_) {
        fingerDown_ = false;
        stage().touchUp(touchAt(event.button));
    }
}

} // namespace engine
