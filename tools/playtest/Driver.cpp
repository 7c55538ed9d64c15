/*
 * Runs the engine frame by frame on a simulated clock and hands it touches, keys and time.
 * powerOn() and powerOff() make and end the device that holds the engine; close() and kill() use
 * them to swap in a fresh one and carry the clock over. The inputs and waits run their frames
 * through step(), which calls the frame watcher each time and the other watcher when a simulated
 * second has passed without it. Input and looking need a launched game that has not quit, while
 * the save can be used before the launch.
 */
#include "tools/playtest/Driver.h"

#include "Classes/OruAes256.h"
#include "Classes/rules/ShopInfo.h"
#include "Classes/rules/UserInfo.h"
#include "desktop/Device.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Stage.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

using namespace engine;

namespace playtest {
namespace {

// What stands between the launch and the game scene, topmost first.
constexpr std::string_view kButtonsOnTheWayIn[] = {"MESSAGE_OK", "update", "comic"};
constexpr double kSecondsBetweenLooks = 0.25;
// With 0.25 s between looks, 240 looks give the way in at least 60 simulated seconds.
constexpr int kMostLooksOnTheWayIn = 240;

constexpr int kDragFrames = 15;
constexpr double kDragRestSeconds = 0.25;
constexpr double kSecondsBetweenWatches = 1;

} // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options))
{
    // The folder belongs to this object, so the save in it lasts through every close, kill and new
    // launch.
    if (options_.dataDir.empty())
        options_.dataDir = temporaryFolder_.emplace().path();
    settings_ = std::make_unique<desktop::SettingsFile>(options_.settingsFile);
    powerOn();
}

Driver::~Driver()
{
    // Empty when powerOn() threw after a powerOff(). A save that cannot be written goes unreported
    // here; closeForGood() throws for it.
    if (device_) {
        engine().close();
        powerOff();
    }
}

void Driver::powerOn()
{
    device_ = std::make_unique<desktop::Device>(EngineOptions{.dataDir = options_.dataDir,
                                                              .screenSize = options_.screenSize,
                                                              .seed = options_.seed},
                                                *settings_);
}

// The player's record and a purchase under way would outlive the engine, and the next launch must
// be a cold one.
void Driver::powerOff()
{
    // Has to come before the device goes and takes the engine's list with it. The count then
    // starts from zero for the next engine's list.
    collectMissingResources();
    missingCollected_ = 0;
    stage().clear();
    Model::UserInfo::destroyInstance();
    *Model::ShopInfo::getInstance() = {};
    device_.reset();
    launched_ = false;
}

Engine& Driver::engine()
{
    return device_->engine();
}

void Driver::set(std::string_view key, const std::string& text)
{
    store().setText(key, OruAes256::Encrypt(text));
}

std::optional<std::string> Driver::get(std::string_view key) const
{
    const auto value = store().find(key);
    if (!value)
        return std::nullopt;
    if (!std::holds_alternative<std::string>(*value))
        throw std::runtime_error(std::string(key) + " holds a plain value");
    return OruAes256::Decrypt(std::get<std::string>(*value));
}

void Driver::setPlain(std::string_view key, Store::Value value)
{
    store().set(key, std::move(value));
}

std::optional<Store::Value> Driver::getPlain(std::string_view key) const
{
    return store().find(key);
}

void Driver::launch()
{
    if (launched_)
        close();
    // Set after close(), which clears it, and before frame(), which requires it.
    launched_ = true;
    if (options_.application)
        engine().launch(options_.application());
    else
        device_->launchGame();
    frame();
}

void Driver::start()
{
    const auto hasArrived = [] { return runningSceneName() == "game"; };
    launch();
    for (int looks = 0; !hasArrived(); ++looks) {
        if (looks == kMostLooksOnTheWayIn)
            throw std::runtime_error("the game scene did not come up");
        const Screen shown = screen();
        for (const std::string_view name : kButtonsOnTheWayIn) {
            if (const auto wayOn = shown.topmostButton(name)) {
                tap(wayOn->centre);
                // One tap a look: the tap may change what is shown, so the next button is looked
                // for on a newly read screen.
                break;
            }
        }
        // Arrival ends the pause at once, so the game scene does not run on unused until the next
        // look.
        for (double waited = 0; waited < kSecondsBetweenLooks && !hasArrived();) {
            step();
            waited += engine().frameInterval();
        }
    }
    watch();
}

void Driver::closeForGood()
{
    if (!engine().close())
        throw std::runtime_error("the save could not be written");
}

void Driver::close()
{
    closeForGood();
    // Read before powerOff() takes the device and its clock away, and set again on the new one.
    const std::time_t now = wallClock().now();
    powerOff();
    powerOn();
    wallClock().set(now);
}

// The save's files as they lie on the disk between two frames are what a killed game leaves, as a
// frame commits all of its writes at its end. Its going would write more, so they are put back.
void Driver::kill()
{
    requireRunning();
    const std::filesystem::path save = options_.dataDir + "/save.db";
    const TemporaryFolder left;
    std::vector<std::filesystem::path> files;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = save;
        file += suffix;
        if (std::filesystem::exists(file)) {
            std::filesystem::copy_file(file, left / file.filename());
            files.push_back(std::move(file));
        }
    }
    const std::time_t now = wallClock().now();
    powerOff();
    // Shutting down may leave a log that was not there before. Beside the restored save.db it
    // would belong to another state of the data, so both are removed first; remove() accepts a
    // file that does not exist.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path file = save;
        std::filesystem::remove(file += suffix);
    }
    for (const std::filesystem::path& file : files)
        std::filesystem::copy_file(left / file.filename(), file,
                                   std::filesystem::copy_options::overwrite_existing);
    powerOn();
    wallClock().set(now);
}

void Driver::restart(double secondsClosed)
{
    close();
    // No game runs at this point, so away() moves the clock alone.
    away(secondsClosed);
    start();
}

bool Driver::isRunning() const
{
    return launched_ && !device_->engine().hasQuit();
}

void Driver::requireRunning() const
{
    if (!isRunning())
        throw std::runtime_error(launched_ ? "the game has quit" : "the game is not launched");
}

void Driver::step()
{
    // Requests end before the frame runs, so the course of a run does not hang on how fast they
    // are answered.
    http().waitUntilIdle();
    const double interval = engine().frameInterval();
    engine().step(static_cast<float>(interval));
    if (frameWatcher_)
        frameWatcher_();
    secondsUnwatched_ += interval;
    if (secondsUnwatched_ >= kSecondsBetweenWatches)
        watch();
}

void Driver::runFor(double seconds)
{
    // Half a frame of tolerance rounds to the nearest number of frames and absorbs rounding
    // errors: at 60 frames a second 0.25 s gives 15 frames and 0.02 s gives one. A game that quits
    // ends the loop early without an error.
    while (seconds > engine().frameInterval() / 2 && isRunning()) {
        seconds -= engine().frameInterval();
        step();
    }
}

void Driver::frame()
{
    requireRunning();
    step();
    watch();
}

void Driver::wait(double seconds)
{
    requireRunning();
    runFor(seconds);
    watch();
}

void Driver::waitUntil(const std::function<bool()>& done, double limitSeconds)
{
    // The condition is tested before the limit and before requireRunning(): one that already holds
    // costs no frame, one met on the last frame counts, and waiting for the game to quit works.
    for (double waited = 0; !done();) {
        requireRunning();
        if (waited >= limitSeconds)
            throw std::runtime_error("waited " + std::to_string(limitSeconds) + " s in vain");
        step();
        waited += engine().frameInterval();
    }
    watch();
}

void Driver::away(double seconds)
{
    http().waitUntilIdle();
    if (!isRunning()) {
        wallClock().advance(seconds);
        return;
    }
    engine().enterBackground();
    wallClock().advance(seconds);
    engine().enterForeground();
    frame();
}

void Driver::back()
{
    requireRunning();
    stage().releaseKey(Key::Back);
    frame();
}

void Driver::tap(Vec2 point)
{
    // Takes two frames, one with the finger down and one after it lifts.
    hold(point, engine().frameInterval());
}

void Driver::tap(std::string_view buttonName)
{
    tap(button(buttonName).centre);
}

void Driver::tapWithinFrame(Vec2 point)
{
    fingerDown(point);
    fingerUp(point);
}

void Driver::hold(Vec2 point, double seconds)
{
    fingerDown(point);
    runFor(seconds);
    fingerUp(point);
    frame();
}

void Driver::drag(Vec2 from, Vec2 to)
{
    fingerDown(from);
    for (int i = 1; i <= kDragFrames; ++i) {
        step();
        // A drag of 300 points moves 20 a frame, and the last move, at 15/15, reaches the end
        // point.
        fingerMove(from + (to - from) * (static_cast<float>(i) / kDragFrames));
    }
    runFor(kDragRestSeconds);
    fingerUp(to);
    frame();
}

void Driver::fingerDown(Vec2 point)
{
    requireRunning();
    stage().touchDown({point});
}

void Driver::fingerMove(Vec2 point)
{
    requireRunning();
    stage().touchMove({point});
}

void Driver::fingerUp(Vec2 point)
{
    requireRunning();
    stage().touchUp({point});
}

Screen Driver::screen() const
{
    requireRunning();
    return readScreen();
}

ShownButton Driver::button(std::string_view name) const
{
    const auto found = screen().topmostButton(name);
    if (!found)
        throw std::runtime_error("no button " + std::string(name) + " is shown");
    return *found;
}

void Driver::shot(const std::string& pngPath) const
{
    requireRunning();
    if (!Renderer().savePng(stage(), pngPath))
        throw std::runtime_error("cannot write " + pngPath);
}

std::vector<std::string> Driver::takeMissingResources()
{
    collectMissingResources();
    return std::exchange(missing_, {});
}

void Driver::collectMissingResources()
{
    const std::vector<std::string>& all = resources().missing();
    // missingCollected_ is how far the list has been read, so each entry is passed on once however
    // often this runs.
    while (missingCollected_ < all.size())
        missing_.push_back(all[missingCollected_++]);
}

void Driver::setWatcher(std::function<void()> watcher)
{
    watcher_ = std::move(watcher);
}

void Driver::setFrameWatcher(std::function<void()> watcher)
{
    frameWatcher_ = std::move(watcher);
}

void Driver::watch()
{
    // Reset before the call, so a watcher that runs frames itself is not called again by the very
    // next step().
    secondsUnwatched_ = 0;
    if (watcher_)
        watcher_();
}

} // namespace playtest
