#include "engine/Window.h"

#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ScaledFrame.h"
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
    // Closing the window closes the game.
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
    EXPECT_THAT(events, ElementsAre("down 100 100", "up 700 1300", "back", "key", "background"));
}

TEST_F(WindowTest, MinimisedIsInTheBackgroundAndDeafToInput)
{
    mouse(SDL_MOUSEBUTTONDOWN, 237, 617);
    change(SDL_WINDOWEVENT_MINIMIZED);
    release(SDLK_ESCAPE);
    change(SDL_WINDOWEVENT_RESTORED);
    mouse(SDL_MOUSEBUTTONUP, 237, 617);
    runAndClose();
    EXPECT_THAT(events,
                ElementsAre("down 100 100", "cancel", "background", "foreground", "background"));
}

// The window's renderer on its own window of the dummy display, which keeps its pixels in memory
// as a desktop's does: 700 x 972, in which the picture of 750 x 1334 stands 546 x 972 at x = 77.
class WindowRendererTest : public testing::Test {
protected:
    WindowRendererTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
        window = SDL_CreateWindow("test", 0, 0, 700, 972, SDL_WINDOW_RESIZABLE);
        renderer.emplace(*window, Redraw::Changes, WindowPlan{});
        engine.launch(std::make_unique<TinyApplication>(events, [](Node& layer) {
            layer.addChild(make<ColorLayer>(Size{750, 1334}, Color{40, 90, 160}));
            layer.addChild(make<ColorLayer>(Size{301, 157}, Color{230, 200, 20}),
                           {.at = Vec2{123, 456}});
        }));
        engine.step(0);
    }
    ~WindowRendererTest() override
    {
        renderer.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The first pixel of the window that is not the whole picture scaled between black bars.
    std::string firstWrongPixel() const
    {
        const SDL_Surface& screen = *SDL_GetWindowSurface(window);
        Bitmap picture(546, 972);
        scaleAll(Renderer(Redraw::Whole).draw(stage()), picture);
        for (int y = 0; y < screen.h; ++y) {
            const auto* row = reinterpret_cast<const Pixel*>(
                static_cast<const Uint8*>(screen.pixels) + y * screen.pitch);
            for (int x = 0; x < screen.w; ++x) {
                const bool onPicture = x >= 77 && x < 77 + 546;
                const Pixel wanted = onPicture ? picture.row(y)[x - 77] : 0;
                if (((row[x] ^ wanted) & 0xFFFFFF) != 0)
                    return std::to_string(x) + ", " + std::to_string(y);
            }
        }
        return "none";
    }

    TinyApplication::Events events;
    Engine engine;
    SDL_Window* window = nullptr;
    std::optional<WindowRenderer> renderer;
};

// As a player drags the window's edge, each step of a pixel is a new surface, which SDL may well
// put where the last one was, while the picture stays where it was.
TEST_F(WindowRendererTest, EveryStepOfAPixelShowsTheWholePictureThoughItKeepsItsPlace)
{
    for (const bool announced : {true, false}) {
        for (int step = 0; step < 12; ++step) {
            SDL_SetWindowSize(window, 700 + step % 2, 972);
            if (announced) // as the window does when it is told of the new size
                renderer->repaint();
            renderer->present(stage());
            ASSERT_EQ(firstWrongPixel(), "none")
                << "step " << step << (announced ? "" : ", unannounced");
        }
    }
}

} // namespace
