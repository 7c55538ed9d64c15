#include "desktop/FolderAsFound.h"

#include "desktop/DataDirectory.h"
#include "engine/DataFolder.h"

#include <sys/stat.h>

#include <exception>
#include <optional>

namespace desktop {
namespace {

std::optional<std::pair<dev_t, ino_t>> idOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

} // namespace

FolderAsFound::FolderAsFound(const std::filesystem::path& folder)
    : folder_(std::filesystem::absolute(folder))
{
    std::error_code error;
    for (auto path = folder_; !std::filesystem::exists(path, error) && !error;
         path = path.parent_path())
        firstMissing_ = path;
    for (const std::string& name : gameFiles()) {
        if (std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, error)))
            found_.insert(name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (const auto id = idOf(entry.path()))
            foundFiles_.insert(*id);
    }
}

FolderAsFound::~FolderAsFound()
{
    std::error_code error;
    if (isKept_ || !std::filesystem::exists(folder_, error))
        return;
    try {
        takeAwayWhatIsNew();
    } catch (const std::exception&) {
        // Held by another instance, or not to be had: what is there stays.
    }
}

void FolderAsFound::takeAwayWhatIsNew() const
{
    const engine::DataFolder held(folder_);
    std::error_code ignored;
    for (const std::string& name : gameFiles()) {
        const auto id = idOf(folder_ / name);
        if (!found_.contains(name) && !(id && foundFiles_.contains(*id)))
            std::filesystem::remove(folder_ / name, ignored);
    }
    // Only a folder that is left empty goes, up to the first that was made.
    if (firstMissing_.empty())
        return;
    auto path = folder_;
    while (std::filesystem::remove(path, ignored) && path != firstMissing_)
        path = path.parent_path();
}

} // namespace desktop
