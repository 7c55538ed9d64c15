// The engine owns the stage and the services, and turns the frames. One exists at a time;
// `stage()`, `store()` and their kin reach into it. The launcher drives it from a window, and the
// play tester and the tests by hand.
#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The store's file in the data folder.
inline constexpr std::string_view kSaveFile = "save.db";

// As they stand, these give an engine for a test: silent, simulated, seeded and forgetful.
struct EngineOptions {
    std::string dataDir{};                   // empty keeps the store in memory
    std::vector<std::string> resourceDirs{}; // empty takes those that the build put by the program
    Size screenSize{750, 1334};
    std::optional<std::uint64_t> seed = 1; // none draws one from the system
    bool simulated = true; // no audio device, no opening of links, and a clock moved by frames
};

class Engine {
public:
    // Throws std::runtime_error, with a line for the player, when the data folder can't be used.
    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Takes the game over and calls its launch step.
    bool launch(std::unique_ptr<Application> application);
    // Each does nothing when that is so already. Going to the background syncs the save to disk.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const;
    // Goes to the background for good; false when the save could not be written.
    bool close();
    // A close that the player asks for, by the window or in the game. Another program that holds
    // the save is first given as long to let go as at the start; should the latest progress still
    // be lost, the game may ask the player first, and play goes on meanwhile.
    void askToClose();

    // One frame: posted tasks and HTTP answers, then actions and timers, then the change of scene,
    // the release of removed nodes and the store's commit. Drawing is up to the caller. No frame
    // runs in the background.
    void step(float seconds);
    // In the background, where no frame runs: the save is still looked after, now and then, as a
    // player or a program may take it away meanwhile, and a game in the background is the one that
    // the system ends without a word. The game is told as in a frame.
    void rest();
    // As many frames, at the frame interval, as make up that time.
    void runFor(double seconds);

    // A loop that runs the game on one thread holds this while the game's code runs: its events,
    // its frames and its close. Another thread that takes it finds the game between two pieces of
    // work, as while the loop waits on the display, and may commit the store.
    std::mutex& gameAtWork();

    double frameInterval() const;
    bool hasQuit() const;
    // The address that `openUrl` last accepted.
    const std::string& lastOpenedUrl() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace engine
