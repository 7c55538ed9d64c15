// The late game in a real window, on an X server of its own with a window manager, while other
// programs resize it, smaller than it may be too, cover it, push it half off the screen, unmap and
// map it, and the player opens popups, drags lists and watches the floors go by. Every present is
// checked by a WindowCheck, and the window never gets smaller than its least size.
#include "Classes/OruUtils.h"
#include "Classes/scene/Player.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "tools/playtest/GraphicsDevice.h"
#include "tools/playtest/VirtualDisplay.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"
#include "tools/soak/WindowCheck.h"

#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <thread>

using namespace engine;

namespace soak {
namespace {

// A laptop's screen, on which the window opens at 546 x 972.
constexpr Size kScreen{1920, 1080};
constexpr std::string_view kTitle = "rokuzane window check";
constexpr Size kLeastWindow{187, 333}; // a quarter of the picture's size
constexpr int kStepsThatKeepTheBox = 12;
constexpr int kRoundsBetweenWaysOn = 8;
constexpr double kLongestFloorSeconds = 60;

struct Path {
    int depth;
    playtest::Visuals visuals;
    Scaler scaler;
    bool graphicsDevice;   // that draws no 3D, so that OpenGL runs in software
    std::string_view seen; // as the check tells it
};
// On a display of 30 bits the window has pixels that our own code can write only where it is made
// on the display's visual of 32 bits; without one, a renderer draws it as a GPU does.
const std::map<std::string, Path, std::less<>> kPaths = {
    {"direct", {24, playtest::Visuals::WithAlpha, Scaler::Software, false, "direct"}},
    {"copy", {16, playtest::Visuals::WithAlpha, Scaler::Software, false, "copy"}},
    {"gpu", {24, playtest::Visuals::WithAlpha, Scaler::Gpu, false, "GPU"}},
    {"deep", {30, playtest::Visuals::WithAlpha, Scaler::Software, false, "direct"}},
    {"deep-renderer", {30, playtest::Visuals::OnlyItsDepth, Scaler::Software, false, "GPU"}},
    {"software-gl", {24, playtest::Visuals::WithAlpha, Scaler::Chosen, true, "direct"}},
};

// The picture's width for a height, and its height for a width, as large as fits.
int pictureAlong(float length, float along, float across)
{
    return std::max(1, static_cast<int>(std::lround(across * (length / along))));
}

// The game in its window, and the X server around it.
class Sitting {
public:
    Sitting(Trial& trial, const playtest::VirtualDisplay& display, Window& window,
            WindowCheck& check)
        : trial(trial), check(check), display_(display), window_(window)
    {}

    void findWindow()
    {
        id_ = display_.xdotool(
            {"search", "--sync", "--onlyvisible", "--name", '^' + std::string(kTitle) + '$'});
        id_ = id_.substr(0, id_.find('\n'));
        require(!id_.empty(), "the window is not on the screen");
        xdotool({"windowmove", "--sync", id_, "0", "0"});
        resize(546, 972);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            trial.game.frame();
    }

    // The window manager holds the window to its least size. Where that leaves it as it is,
    // there is nothing to wait for.
    void resize(int width, int height)
    {
        width = std::clamp(width, 1, static_cast<int>(kScreen.width));
        height = std::clamp(height, 1, static_cast<int>(kScreen.height));
        trial.note(OruUtils::format("resize to %d x %d", width, height));
        const int keptWidth = std::max(width, static_cast<int>(kLeastWindow.width));
        const int keptHeight = std::max(height, static_cast<int>(kLeastWindow.height));
        std::vector<std::string> arguments{"windowsize", id_, std::to_string(width),
                                           std::to_string(height)};
        if (keptWidth != width_ || keptHeight != height_)
            arguments.insert(arguments.begin() + 1, "--sync");
        xdotool(std::move(arguments));
        width_ = keptWidth;
        height_ = keptHeight;
    }

    // As the X server has it.
    void requireTheLeastSize()
    {
        const std::string geometry = display_.xdotool({"getwindowgeometry", id_});
        const std::size_t size = geometry.rfind(' ') + 1;
        const int width = std::stoi(geometry.substr(size));
        const int height = std::stoi(geometry.substr(geometry.find('x', size) + 1));
        require(width >= kLeastWindow.width && height >= kLeastWindow.height,
                OruUtils::format("the window was let shrink to %d x %d", width, height));
        width_ = width;
        height_ = height;
    }

    void xdotool(std::vector<std::string> arguments) const
    {
        display_.xdotool(std::move(arguments));
    }

    // The window's events, without turning the game, until `done` holds, as the window does while
    // the game is in the background.
    void pumpUntil(const std::function<bool()>& done, std::string_view what)
    {
        for (int looks = 0; !done(); ++looks) {
            require(looks < 500, "the window was never " + std::string(what));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            window_.handleEvents(trial.game.engine());
        }
    }

    Trial& trial;
    WindowCheck& check;
    const std::string& id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    const playtest::VirtualDisplay& display_;
    Window& window_;
    std::string id_;
    int width_ = 0;
    int height_ = 0;
};

// As the player found it: a pixel wider and back again, where the picture keeps its place and
// size, with black bars either at the sides or above and below.
void stepsThatKeepTheBox(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    int width = 0;
    int height = 0;
    if (dice.oneIn(3)) {
        width = dice.between(200, 560);
        const int picture = pictureAlong(static_cast<float>(width), 750, 1334);
        height = picture + 2 * dice.between(2, (1080 - picture) / 2 - 1);
    } else {
        height = dice.between(400, 1070);
        const int picture = pictureAlong(static_cast<float>(height), 1334, 750);
        width = picture + 2 * dice.between(2, 500);
    }
    const bool wider = width > height * 750 / 1334;
    sitting.trial.note(
        OruUtils::format("steps of a pixel from %d x %d that keep the picture", width, height));
    for (int step = 0; step < kStepsThatKeepTheBox; ++step) {
        const int more = step % 2;
        sitting.resize(width + (wider ? more : 0), height + (wider ? 0 : more));
        sitting.frames(dice.between(1, 3));
    }
}

// Dragging an edge: a pixel at a time, a frame each.
void dragAnEdge(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    const bool across = dice.oneIn(2);
    const int by = dice.oneIn(2) ? 1 : -1;
    for (int steps = dice.between(5, 40); steps > 0; --steps) {
        sitting.resize(sitting.width() + (across ? by : 0), sitting.height() + (across ? 0 : by));
        sitting.frames(1);
    }
}

// Several resizes between two frames that end at the size the window had: its surface is new and
// of the same size, and only the window's events tell.
void resizesBackToItsSize(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    const int width = sitting.width();
    const int height = sitting.height();
    for (int steps = dice.between(1, 4); steps > 0; --steps)
        sitting.resize(width + dice.between(-40, 40), height + dice.between(-40, 40));
    sitting.resize(width, height);
    sitting.frames(dice.between(1, 5));
}

// As far in as the player may drag a corner, or any program ask: along one side or both.
void shrinkBelowTheLeast(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    const auto below = [&dice](float least) {
        return dice.oneIn(3) ? 1 : dice.between(1, static_cast<int>(least) - 1);
    };
    const int side = dice.between(0, 2);
    const int width = side == 1 ? dice.between(188, 700) : below(kLeastWindow.width);
    const int height = side == 2 ? dice.between(334, 1000) : below(kLeastWindow.height);
    sitting.resize(width, height);
    sitting.frames(dice.between(1, 3));
    sitting.requireTheLeastSize();
    sitting.frames(dice.between(1, 3));
}

void resizeFar(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    sitting.resize(dice.between(188, 1900), dice.between(334, 1080));
    sitting.frames(dice.between(2, 10));
}

// Another program's window over a part of it, for a while.
void cover(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    const int width = dice.between(20, sitting.width());
    const int height = dice.between(20, sitting.height());
    const std::string geometry =
        OruUtils::format("%dx%d+%d+%d", width, height, dice.between(0, sitting.width() - width),
                         dice.between(0, sitting.height() - height));
    sitting.trial.note("cover " + geometry);
    {
        const playtest::Process other(
            {"xmessage", "-geometry", geometry, "-bg", "gray40", "over the game"});
        sitting.xdotool({"search", "--sync", "--onlyvisible", "--class", "Xmessage"});
        sitting.frames(dice.between(1, 10));
    }
    sitting.trial.note("uncover");
    sitting.frames(dice.between(2, 10));
}

// Half off the screen and back, which loses what was off it.
void pushOffTheScreen(Sitting& sitting)
{
    Dice& dice = sitting.trial.dice;
    const std::string x = std::to_string(-dice.between(1, sitting.width() - 1));
    sitting.trial.note("move to " + x + ", 0 and back");
    sitting.xdotool({"windowmove", "--sync", sitting.id(), x, "0"});
    sitting.frames(dice.between(1, 5));
    sitting.xdotool({"windowmove", "--sync", sitting.id(), "0", "0"});
    sitting.frames(dice.between(2, 10));
}

// Out of sight, the game is in the background and draws nothing.
void unmapAndMap(Sitting& sitting)
{
    Engine& engine = sitting.trial.game.engine();
    sitting.trial.note("unmap");
    sitting.xdotool({"windowunmap", "--sync", sitting.id()});
    sitting.pumpUntil([&engine] { return engine.isInBackground(); }, "hidden");
    sitting.trial.note("map");
    sitting.xdotool({"windowmap", "--sync", sitting.id()});
    sitting.pumpUntil([&engine] { return !engine.isInBackground(); }, "shown again");
    sitting.frames(sitting.trial.dice.between(2, 10));
}

void loseTextures(Sitting& sitting)
{
    sitting.trial.note("the GPU loses its textures");
    sitting.check.loseTextures();
    sitting.frames(sitting.trial.dice.between(1, 5));
}

struct Operation {
    int weight;
    void (*make)(Sitting&);
};
constexpr Operation kOperations[] = {
    {3, stepsThatKeepTheBox}, {3, dragAnEdge},          {1, resizesBackToItsSize},
    {2, resizeFar},           {2, shrinkBelowTheLeast}, {2, cover},
    {1, pushOffTheScreen},    {1, unmapAndMap},         {1, loseTextures},
};

// What the player does in between: popups, lists, and the floors going by.
void playAWhile(Trial& trial)
{
    for (int inputs = trial.dice.between(1, 3); inputs > 0; --inputs) {
        const int roll = trial.dice.between(1, 10);
        auto buttons = buttonsInReach();
        std::erase_if(buttons, [](const auto& button) { return button.name == "QUIT"; });
        if (roll <= 5 && !buttons.empty()) {
            trial.tap(trial.dice.pick(buttons));
        } else if (roll <= 7) {
            const Size screen = stage().visibleSize();
            const Vec2 from{trial.dice.upTo(screen.width), trial.dice.upTo(screen.height)};
            const Vec2 to{trial.dice.upTo(screen.width), trial.dice.upTo(screen.height)};
            trial.note(OruUtils::format("drag %s to %s", describe(from), describe(to)));
            trial.game.drag(from, to);
        } else if (roll == 8) {
            trial.note("back");
            trial.game.back();
        } else {
            trial.wait(trial.dice.upTo(3));
        }
        if (trial.game.engine().hasQuit()) {
            trial.note("launch");
            trial.game.launch();
        }
    }
}

// The strip fades to black, the hero climbs the stairs, and it fades in on the next floor.
void watchAFloorGoBy(Trial& trial)
{
    const int floor = userInfo().getFloor();
    trial.note(OruUtils::format("watch floor %d go by", floor));
    trial.game.waitUntil([floor] { return userInfo().getFloor() != floor && !stage().isFading(); },
                         kLongestFloorSeconds);
}

void sit(Sitting& sitting, const Path& path, int rounds)
{
    Trial& trial = sitting.trial;
    playtest::prepareSave(playtest::Save::Late);
    trial.start();
    sitting.findWindow();
    for (int round = 0; round < rounds; ++round) {
        // Each in turn first, so that a short run has them all.
        const auto count = static_cast<int>(std::size(kOperations));
        const Operation& operation =
            round < count ? kOperations[round] : trial.dice.pickByWeight(kOperations);
        if (operation.make != loseTextures || path.seen == "GPU")
            operation.make(sitting);
        playAWhile(trial);
        if (round % kRoundsBetweenWaysOn == kRoundsBetweenWaysOn - 1) {
            findWayOn(trial);
            watchAFloorGoBy(trial);
        }
    }
    require(sitting.check.path() == path.seen,
            "the window was drawn on the " + sitting.check.path() + " path");
}

// SDL unloads the libraries of the display and of OpenGL as the window goes, and some leave what
// they allocated behind them. Kept to the end, it is still theirs when the leak checker looks;
// D-Bus, which SDL shuts down, loses a table all the same (see __lsan_default_suppressions).
void keepLibrariesLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && library->dlpi_name[0] != '\0')
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

std::vector<std::string> windowPaths()
{
    std::vector<std::string> names;
    names.reserve(kPaths.size());
    for (const auto& [name, path] : kPaths)
        names.push_back(name);
    return names;
}

bool runWindow(const Setup& given, const std::string& pathName, int rounds)
{
    const Path& path = kPaths.at(pathName);
    // The paths share their seeds, and run side by side.
    Setup setup = given;
    if (!setup.shotsDir.empty())
        setup.shotsDir += OruUtils::format("/window-%s-%d", pathName, static_cast<int>(setup.seed));
    playtest::VirtualDisplay display(kScreen, path.depth, path.visuals);
    display.manageWindows();
    const auto started = std::chrono::steady_clock::now();
    const auto play = [&](Trial& trial) {
        setenv("DISPLAY", display.variable().substr(display.variable().find('=') + 1).c_str(), 1);
        // Or where none is named, SDL has D-Bus fork a child from the game's threads to start
        // one, which under the address sanitizer may hang for good on a lock held at the fork.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        if (path.graphicsDevice)
            playtest::seeAGraphicsDevice();
        Window window(std::string(kTitle), EngineOptions{}.screenSize, Redraw::Changes,
                      path.scaler);
        WindowCheck check;
        check.setShotsDir(setup.shotsDir);
        window.watch(&check);
        trial.game.setFrameWatcher([&] {
            window.handleEvents(trial.game.engine());
            if (trial.game.engine().isInBackground())
                return;
            window.present();
            check.check();
        });
        Sitting sitting(trial, display, window, check);
        sit(sitting, path, rounds);
        trial.game.setFrameWatcher({});
        window.watch(nullptr);
        keepLibrariesLoaded();
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
        std::cout << OruUtils::format(
            "%s: the %s path, %d rounds: %d frames compared whole, %d times "
            "the window lost its pixels, %.0f s\n",
            setup.title(), pathName, rounds, static_cast<int>(check.frames()),
            static_cast<int>(check.losses()), seconds.count());
    };
    return Child(setup, play).finish();
}

} // namespace soak

// For a build with the leak checker, which calls it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
