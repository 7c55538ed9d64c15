#include "engine/Window.h"

#include "engine/Engine.h"
#include "tests/support/TinyApplication.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// A window on SDL's dummy display, twice as wide as the picture and at half its scale, and fed
// with the events that a desktop would send.
class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace("test", Size{750, 667});
        unsetenv("SDL_VIDEODRIVER");
        engine.launch(std::make_unique<TinyApplication>(events));
        engine.step(0);
        events.clear();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouse(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        SDL_Event event{type};
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }
    static void release(SDL_Keycode key)
    {
        SDL_Event event{SDL_KEYUP};
        event.key.keysym.sym = key;
        send(event);
    }
    static void change(SDL_WindowEventID what)
    {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = what;
        send(event);
    }
    void runAndClose()
    {
        send({SDL_QUIT});
        window->run(engine, false);
    }

    TinyApplication::Events events;
    Engine engine;
    std::optional<Window> window;
};

TEST_F(WindowTest, TheLeftButtonOnThePictureIsTheFingerAndEscapeIsBack)
{
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300); // on the black bar
    mouse(SDL_MOUSEBUTTONUP, 300, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 237, 617);
    mouse(SDL_MOUSEBUTTONUP, 537, 17);
    release(SDLK_ESCAPE);
    release(SDLK_a);
    runAndClose();
    EXPECT_THAT(events, ElementsAre("down 100 100", "up 700 1300", "back", "key"));
}

TEST_F(WindowTest, MinimisedIsInTheBackgroundAndDeafToInput)
{
    mouse(SDL_MOUSEBUTTONDOWN, 237, 617);
    change(SDL_WINDOWEVENT_MINIMIZED);
    release(SDLK_ESCAPE);
    change(SDL_WINDOWEVENT_RESTORED);
    mouse(SDL_MOUSEBUTTONUP, 237, 617);
    runAndClose();
    EXPECT_THAT(events, ElementsAre("down 100 100", "cancel", "background", "foreground"));
}

} // namespace
