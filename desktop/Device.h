// The desktop in the part of the phone: the settings, the engine and the stand-ins, brought up in
// that order and ready for the game. The launcher and the play tester both run on one.
#pragma once

#include "Classes/Settings.h"
#include "desktop/StandIns.h"
#include "engine/Engine.h"

#include <stdexcept>
#include <string>

namespace desktop {

// A settings file that can't be used, told in one line for the player.
std::runtime_error unusableSettings(const std::string& file, const std::string& reason);

// A settings file as read at the start of a run, however many times the game is started in it: a
// pipe gives its text only once.
struct SettingsFile {
    // No name leaves the settings as they are. Throws std::runtime_error, with one line for the
    // player, when the file can't be read.
    explicit SettingsFile(std::string fileName = {});

    std::string name;
    std::string text;
};

class Device {
public:
    // Throws std::runtime_error, with one line for the player, when the settings, the data folder
    // or the save can't be used.
    Device(const engine::EngineOptions& options, const SettingsFile& settings);
    ~Device();

    // Creates the game and runs its launch step, then makes the game's files the player's alone.
    // Throws std::runtime_error if that fails.
    void launchGame();
    engine::Engine& engine() { return engine_; }

private:
    // Lays a file over the settings in force for as long as it lives.
    class SettingsInForce {
    public:
        explicit SettingsInForce(const SettingsFile& file);
        SettingsInForce(const SettingsInForce&) = delete;
        SettingsInForce& operator=(const SettingsInForce&) = delete;
        ~SettingsInForce();

    private:
        Settings before_ = Settings::current();
    };

    SettingsInForce settings_;
    std::string dataDir_;
    engine::Engine engine_;
    StandIns standIns_;
};

} // namespace desktop
