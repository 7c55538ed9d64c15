#include "desktop/DataDirectory.h"

#include "Classes/OruShareSNS.h"
#include "desktop/LocalGameService.h"
#include "desktop/ServerDatabase.h"
#include "engine/Engine.h"
#include "engine/PrivateFiles.h"
#include "engine/StoreFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

// By the XDG rules, a path that is not absolute counts as unset.
const char* absolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

// The folder by the name that the game opens it by, but that each "." and a closing slash are
// left out: "link/" and "link/." name where a link leads, where "link" names the link itself. A
// ".." stays, as the system takes it from where the name before it leads, as the game does.
std::filesystem::path asTheGameNamesIt(const std::filesystem::path& folder)
{
    std::filesystem::path named;
    for (const auto& part : std::filesystem::absolute(folder)) {
        if (!part.empty() && part != ".")
            named /= part;
    }
    return named;
}

bool isDefault(const std::filesystem::path& folder)
{
    try {
        return folder.lexically_normal() ==
               asTheGameNamesIt(defaultDataDirectory()).lexically_normal();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The game makes only files there. A file of another user's, whatever its name, is his: the folder
// is shared with him; so is a folder or a link of the player's own, whatever its name.
bool holdsOnlyGameFiles(const std::filesystem::path& folder)
{
    const std::vector<std::string> names = gameFiles();
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        struct stat status {};
        if (std::ranges::find(names, entry->path().filename().string()) == names.end() ||
            lstat(entry->path().c_str(), &status) != 0 || status.st_uid != geteuid() ||
            !S_ISREG(status.st_mode))
            return false;
    }
    return !error;
}

} // namespace

std::string defaultDataDirectory()
{
    if (const char* dataHome = absolutePathIn("XDG_DATA_HOME"))
        return std::string(dataHome) + "/rokuzane";
    if (const char* home = absolutePathIn("HOME"))
        return std::string(home) + "/.local/share/rokuzane";
    throw std::runtime_error("there is no home folder to keep the save in; give --data-dir");
}

std::vector<std::string> gameFiles()
{
    std::vector<std::string> names;
    for (const std::string_view database : {engine::kSaveFile, ServerDatabase::kFileName}) {
        names.emplace_back(database);
        for (const char* companion : engine::StoreFile::kCompanions)
            names.push_back(std::string(database) + companion);
    }
    names.emplace_back(LocalGameService::kIdFile);
    names.emplace_back(OruShareSNS::kCaptureFile);
    return names;
}

void keepGameFilesPrivate(const std::filesystem::path& folder)
{
    const auto named = asTheGameNamesIt(folder);
    for (const std::string& name : gameFiles())
        engine::keepPrivate(named / name, engine::Made::File);
    if (isDefault(named) || holdsOnlyGameFiles(named))
        engine::keepPrivate(named, engine::Made::Folder);
}

} // namespace desktop
