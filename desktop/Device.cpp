#include "desktop/Device.h"

#include "engine/Stage.h"
#include "jni/ApplicationHook.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace desktop {

Device::SettingsInForce::SettingsInForce(const std::string& file)
{
    if (file.empty())
        return;
    const std::string unusable = "cannot use the settings file " + file + ": ";
    const std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error(unusable + "it can't be read");
    std::ostringstream text;
    text << stream.rdbuf();
    if (const auto fault = Settings::current().load(text.str()))
        throw std::runtime_error(unusable + *fault);
}

Device::SettingsInForce::~SettingsInForce()
{
    Settings::current() = std::move(before_);
}

Device::Device(const engine::EngineOptions& options, const std::string& settingsFile)
    : settings_(settingsFile), engine_(options), standIns_(options.dataDir)
{}

Device::~Device()
{
    // Nodes may call on the stand-ins as they go.
    engine::stage().clear();
}

void Device::launchGame()
{
    if (!engine_.launch(createApplication()))
        throw std::runtime_error("the game refused to launch");
}

} // namespace desktop
