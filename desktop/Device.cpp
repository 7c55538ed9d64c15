#include "desktop/Device.h"

#include "desktop/DataDirectory.h"
#include "desktop/SmallFile.h"
#include "engine/Stage.h"
#include "jni/ApplicationHook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace desktop {
namespace {

// Far more than all the settings there are: a bigger file is something else.
constexpr std::size_t kLongestSettingsFile = 1 << 20;
constexpr const char* kLongestSettingsText = "1 MiB";

// The whole of a small file, or of what a pipe brings. Nothing larger is read, so that neither a
// huge file nor an endless device can fill the memory.
std::string readSettingsFile(const std::string& file)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const OpenFile opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (opened.descriptor < 0 && errno == ENOENT)
        throw unusableSettings(file, "it does not exist");
    if (opened.descriptor < 0 || fstat(opened.descriptor, &status) != 0 ||
        S_ISDIR(status.st_mode) || fcntl(opened.descriptor, F_SETFL, 0) != 0)
        throw unusableSettings(file, "it can't be read");

    // One byte more than the bound tells a file that is too large, or grew as it was read.
    int error = 0;
    std::string text = readAtMost(opened, kLongestSettingsFile + 1, error);
    if (error != 0)
        throw unusableSettings(file, "it can't be read");
    if (text.size() > kLongestSettingsFile)
        throw unusableSettings(file, std::string("it is larger than ") + kLongestSettingsText);
    return text;
}

} // namespace

std::runtime_error unusableSettings(const std::string& file, const std::string& reason)
{
    return std::runtime_error("cannot use the settings file " + file + ": " + reason);
}

SettingsFile::SettingsFile(std::string fileName) : name(std::move(fileName))
{
    if (!name.empty())
        text = readSettingsFile(name);
}

Device::SettingsInForce::SettingsInForce(const SettingsFile& file)
{
    if (file.name.empty())
        return;
    if (const auto fault = Settings::current().load(file.text))
        throw unusableSettings(file.name, *fault);
}

Device::SettingsInForce::~SettingsInForce()
{
    Settings::current() = std::move(before_);
}

Device::Device(const engine::EngineOptions& options, const SettingsFile& settings)
    : settings_(settings), dataDir_(options.dataDir), engine_(options), standIns_(options.dataDir)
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
    // Only once the game runs, as a start that fails leaves the folder as it found it.
    if (!dataDir_.empty())
        keepGameFilesPrivate(dataDir_);
}

} // namespace desktop
