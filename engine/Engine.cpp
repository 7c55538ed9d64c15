/*
 * Keeps the services of the running game in one State and turns its frames. The Engine's
 * constructor publishes the State through a file-wide pointer, and free functions such as stage()
 * and store() reach the services through it until the destructor has finished. step moves the
 * clock, runs posted tasks and HTTP answers, steps the stage, commits the store and only then
 * deals with a wish to quit. Tasks wait in a queue outside the State, so that posting needs no
 * engine.
 */
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Browser.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/StoreFile.h"
#include "engine/Texture.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr double kDefaultFrameInterval = 1.0 / 60;

// Set once the State is complete and cleared after it is destroyed. While the State's members are
// being built it is null, so none of their constructors may call stage(), store() or the like.
Engine::State* current = nullptr;

// Lives as long as the process, since another thread may post while the engine goes away.
class TaskQueue {
public:
    void push(std::function<void()> task)
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Empties the queue under the lock, but leaves running the tasks to the caller, without it. A
    // task may therefore post another, which waits for the next frame.
    std::vector<std::function<void()>> takeAll()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(tasks_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
} postedTasks;

// The build keeps resources/ beside the lib/ that this code is loaded from.
std::vector<std::string> builtResourceDirs()
{
    // The address of a variable in this library leads to the library's file. The name may be
    // relative, hence the absolute path: /a/lib/x.so gives /a/lib/../resources.
    Dl_info library{};
    dladdr(static_cast<const void*>(&current), &library);
    const auto root = std::filesystem::absolute(library.dli_fname).parent_path() / "../resources";
    return {root / "game", root / "system"};
}

std::unique_ptr<StoreFile> saveFileIn(const DataFolder* folder, bool simulated)
{
    return folder ? std::make_unique<StoreFile>(folder->path() / kSaveFile, !simulated) : nullptr;
}

// Stops the process with a line in the log rather than going on with a null pointer.
Engine::State& state()
{
    if (!current) {
        log("a service of the engine was used while there is no engine");
        std::abort();
    }
    return *current;
}

} // namespace

// The order of the members matters. store reads folder and simulated, and audio takes resources,
// so those are declared earlier. Destruction runs backwards, so the folder's lock outlives the
// store that writes there.
struct Engine::State {
    explicit State(const EngineOptions& options)
        : simulated(options.simulated),
          folder(options.dataDir.empty() ? nullptr : std::make_unique<DataFolder>(options.dataDir)),
          store(saveFileIn(folder.get(), simulated)),
          resources(options.resourceDirs.empty() ? builtResourceDirs() : options.resourceDirs),
          clock(simulated), audio(resources)
    {}

    bool simulated;
    std::unique_ptr<DataFolder> folder;
    Store store;
    Resources resources;
    Clock clock;
    Audio audio;
    TextureCache textures;
    Stage stage;
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    std::unique_ptr<Application> application;
    std::mutex gameAtWork;

    double frameInterval = kDefaultFrameInterval;
    std::string lastOpenedUrl;
    bool inBackground = false;
    bool wantsToQuit = false;
    // Never cleared once set: from then on askToClose skips the question.
    bool quitsAnyway = false;
    bool hasQuit = false;
    bool hasToldOfSaveTrouble = false;

    // Tells of each spell of trouble once. Trouble in frames 5 to 9 is told in frame 5; frame 10,
    // without any, resets the flag, so trouble in frame 12 is told again.
    void tellOfSaveTrouble()
    {
        const auto trouble = store.trouble();
        if (trouble && !hasToldOfSaveTrouble && application)
            application->onSavingFails(*trouble);
        hasToldOfSaveTrouble = trouble.has_value();
    }

    void tellOfSaveMoves()
    {
        // The moves are taken even with no application to hear of them, so they don't pile up.
        for (const SaveMove& move : store.takeMoves()) {
            if (!application)
                continue;
            switch (move.kind) {
            case SaveMove::Kind::WrittenAnew:
                application->onSaveWrittenAnew();
                break;
            case SaveMove::Kind::KeptBeside:
                application->onSaveKeptElsewhere(move.keptIn);
                break;
            }
        }
    }
};

Engine::Engine(const EngineOptions& options)
{
    if (current)
        throw std::logic_error("only one engine may exist at a time");
    state_ = std::make_unique<State>(options);
    current = state_.get();
    // Drops tasks that were posted for an earlier engine or while there was none.
    postedTasks.takeAll();
    seedRandom(options.seed ? *options.seed : std::random_device()());
    state_->stage.setScreenSize(options.screenSize);
}

Engine::~Engine()
{
    // Callbacks may hold nodes, and dying nodes may use any service.
    postedTasks.takeAll();
    // Replaced rather than reset, as http() dereferences the pointer and nodes that die below may
    // still call it.
    state_->http = std::make_unique<HttpClient>();
    state_->stage.clear();
    state_->application.reset();
    // Comes after the application's end, so that whatever its destructor stored is still saved.
    state_->store.commitAndSync();
    state_.reset();
    current = nullptr;
}

bool Engine::launch(std::unique_ptr<Application> application)
{
    if (!state_->simulated)
        state_->audio.openDevice();
    state_->application = std::move(application);
    state_->store.share();
    return state_->application->onLaunch();
}

void Engine::enterBackground()
{
    if (std::exchange(state_->inBackground, true))
        return;
    state_->stage.cancelTouches();
    // The game is told before the sync, so that what it stores in answer reaches the disk too.
    if (state_->application)
        state_->application->onEnterBackground();
    state_->store.commitAndSync();
    state_->audio.closeDevice();
}

void Engine::enterForeground()
{
    if (state_->hasQuit || !std::exchange(state_->inBackground, false))
        return;
    if (!state_->simulated)
        state_->audio.openDevice();
    if (state_->application)
        state_->application->onEnterForeground();
}

bool Engine::isInBackground() const
{
    return state_->inBackground;
}

bool Engine::close()
{
    // Does nothing in a game that is in the background already, so the save is synced again below,
    // which also gives the result. hasQuit then keeps enterForeground from waking the game.
    enterBackground();
    state_->hasQuit = true;
    return state_->store.commitAndSync();
}

void Engine::askToClose()
{
    State& game = *state_;
    if (game.hasQuit)
        return;
    // The order of the tests counts: the store is tried only if the question may be asked, and the
    // game is asked only if that commit failed and the log doesn't hold the progress either. A
    // true answer from onClosingUnsaved keeps the game running; false closes it at once. A failed
    // commit must leave a trouble to read.
    if (!game.quitsAnyway && game.application && !game.store.commitBeforeClose() &&
        !game.store.isKeptInLog() && game.application->onClosingUnsaved(*game.store.trouble())) {
        game.hasToldOfSaveTrouble = true; // the question tells it
        return;
    }
    close();
}

void Engine::step(float seconds)
{
    if (state_->inBackground)
        return;
    state_->clock.advance(seconds);
    for (const auto& task : postedTasks.takeAll())
        task();
    state_->http->deliverAnswers();
    state_->stage.step(seconds);
    // After everything that runs game code in this frame, so that its changes go into one commit;
    // the game is told of the outcome only after that.
    state_->store.commit();
    state_->tellOfSaveMoves();
    state_->tellOfSaveTrouble();
    if (std::exchange(state_->wantsToQuit, false))
        askToClose();
}

void Engine::rest()
{
    if (!state_->inBackground || state_->hasQuit)
        return;
    // Posted tasks, HTTP answers and the stage stay untouched here and wait for the next step.
    state_->store.commit();
    state_->tellOfSaveMoves();
    state_->tellOfSaveTrouble();
}

void Engine::runFor(double seconds)
{
    // Half a frame of tolerance rounds to the nearest count and absorbs rounding errors: at 1/60,
    // 0.02 seconds make one frame and 0.03 make two. The interval is read anew each turn, as a
    // frame may change it.
    while (seconds > frameInterval() / 2) {
        seconds -= frameInterval();
        step(static_cast<float>(frameInterval()));
    }
}

std::mutex& Engine::gameAtWork()
{
    return state_->gameAtWork;
}

double Engine::frameInterval() const
{
    return state_->frameInterval;
}

bool Engine::hasQuit() const
{
    return state_->hasQuit;
}

const std::string& Engine::lastOpenedUrl() const
{
    return state_->lastOpenedUrl;
}

// The ways into the one engine.

Audio& audio()
{
    return state().audio;
}

Clock& wallClock()
{
    return state().clock;
}

HttpClient& http()
{
    return *state().http;
}

Resources& resources()
{
    return state().resources;
}

Stage& stage()
{
    return state().stage;
}

Store& store()
{
    return state().store;
}

TextureCache& textures()
{
    return state().textures;
}

// What the game may ask of its process.

void setFrameInterval(double seconds)
{
    // Zero or less is ignored; with an interval of zero, runFor would never end.
    if (seconds > 0)
        state().frameInterval = seconds;
}

void quit()
{
    // Only a wish: the current frame is finished, and step acts on it at its end.
    state().wantsToQuit = true;
}

void quitAnyway()
{
    state().quitsAnyway = true;
    quit();
}

bool openUrl(std::string_view url)
{
    if (!isOpenable(url))
        return false;
    // Noted before the browser is tried, so it is kept even if that fails. A simulated engine
    // reports success without opening anything.
    state().lastOpenedUrl = url;
    return state().simulated || openInBrowser(std::string(url));
}

void post(std::function<void()> task)
{
    // Does not go through state(), so it works from any thread and without an engine.
    postedTasks.push(std::move(task));
}

std::string writablePath(std::string_view fileName)
{
    const DataFolder* folder = state().folder.get();
    return (folder ? folder->path() : std::filesystem::temp_directory_path()) / fileName;
}

void captureScreen(std::string_view fileName,
                   std::function<void(bool succeeded, const std::string& path)> onDone)
{
    // Between two frames, so that the picture shows what the caller's frame has made of the scene.
    post([path = writablePath(fileName), onDone = std::move(onDone)] {
        makePrivateFile(path);
        const bool succeeded = Renderer().savePng(stage(), path);
        if (onDone)
            onDone(succeeded, path);
    });
}

} // namespace engine
