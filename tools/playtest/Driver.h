// Plays the real game, with the desktop stand-ins, without a display and on a simulated clock. It
// draws only for `shot`, and lets requests in flight finish before time moves on. Whatever fails
// throws std::runtime_error. One driver exists at a time.
#pragma once

#include "engine/Engine.h"
#include "engine/Store.h"
#include "tools/playtest/Screen.h"
#include "tools/playtest/TemporaryFolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {
class Device;
struct SettingsFile;
} // namespace desktop

namespace playtest {

struct DriverOptions {
    std::string dataDir{};      // empty takes a temporary folder
    std::string settingsFile{}; // empty takes the development defaults; read once, at the start
    std::uint64_t seed = 1;
    engine::Size screenSize = engine::EngineOptions{}.screenSize;
    // Something other than the game to run.
    std::function<std::unique_ptr<engine::Application>()> application{};
};

class Driver {
public:
    // The engine's services are there from now on, so a save can be prepared before the launch.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // The save. `set` and `get` are for enciphered values.
    void set(std::string_view key, const std::string& text);
    std::optional<std::string> get(std::string_view key) const;
    void setPlain(std::string_view key, engine::Store::Value value);
    std::optional<engine::Store::Value> getPlain(std::string_view key) const;

    // A cold start, up to the first frame. A game that was launched before is closed first.
    void launch();
    // The same, then on through title, comic and notice to the first frame of the game scene.
    void start();
    // Closes the game as the window's close does. The save and the clock stay for the next launch.
    void close();
    // The same at the end of a run, with nothing made ready for another launch.
    void closeForGood();
    // Ends the game as a kill or a crash does between two frames: the save keeps what the last
    // frame committed, and nothing that a close would write. The clock stays for the next launch.
    void kill();
    // Closes the game, lets that much time pass and starts it again.
    void restart(double secondsClosed = 0);
    bool isRunning() const; // launched, and neither closed nor quit

    // Time.
    void frame();
    void wait(double seconds);
    // Runs frames until `done` holds, and fails when that takes longer than the limit.
    void waitUntil(const std::function<bool()>& done, double limitSeconds = 60);
    // To the background and back, then one frame. While no game runs, only the clock moves.
    void away(double seconds);

    // Input, in design points. Each of these ends with a frame.
    void back();
    void tap(engine::Vec2 point);
    void tap(std::string_view buttonName); // the topmost with that name or picture
    void hold(engine::Vec2 point, double seconds);
    // The finger rests before it lifts, so a list does not glide on.
    void drag(engine::Vec2 from, engine::Vec2 to);
    // The parts of a touch. No frame runs in these.
    void fingerDown(engine::Vec2 point);
    void fingerMove(engine::Vec2 point);
    void fingerUp(engine::Vec2 point);
    void tapWithinFrame(engine::Vec2 point); // down and up

    // Looking.
    Screen screen() const;
    ShownButton button(std::string_view name) const; // the one that `tap` would press
    void shot(const std::string& pngPath) const;
    // The resources found missing since the last call.
    std::vector<std::string> takeMissingResources();
    // `watcher` is called after every input and wait, and once a simulated second.
    void setWatcher(std::function<void()> watcher);
    // `watcher` is called after every frame.
    void setFrameWatcher(std::function<void()> watcher);

    engine::Engine& engine();
    const std::string& dataDir() const { return options_.dataDir; }

private:
    void powerOn();
    void powerOff();
    void requireRunning() const;
    void step();
    void runFor(double seconds);
    void watch();
    void collectMissingResources();

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::unique_ptr<const desktop::SettingsFile> settings_;
    std::unique_ptr<desktop::Device> device_;
    bool launched_ = false;

    std::function<void()> watcher_;
    std::function<void()> frameWatcher_;
    double secondsUnwatched_ = 0;
    std::vector<std::string> missing_;
    std::size_t missingCollected_ = 0;
};

} // namespace playtest
