/*
 * Notes at its making which folders and files exist, and at its end removes the game files and
 * empty folders that have appeared since, unless keep was called.
 */
#include "desktop/FolderAsFound.h"

#include "desktop/DataDirectory.h"
#include "engine/DataFolder.h"

#include <exception>

namespace desktop {

FolderAsFound::FolderAsFound(const std::filesystem::path& folder)
    : folder_(std::filesystem::absolute(folder))
{
    std::error_code error;
    // Climbs until a folder exists. If only /data is there, /data/x/y sets firstMissing_ to
    // /data/x/y and then to /data/x; if the whole path exists, it stays empty.
    for (auto path = folder_; !std::filesystem::exists(path, error) && !error;
         path = path.parent_path())
        firstMissing_ = path;
    for (const std::string& name : gameFiles()) {
        if (std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, error)))
            found_.insert(name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (const auto id = engine::idOf(entry.path()))
            foundFiles_.insert(*id);
    }
}

FolderAsFound::~FolderAsFound()
{
    std::error_code error;
    if (isKept_ || !std::filesystem::exists(folder_, error))
        return;
    // An exception that left a destructor would end the program.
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
        const auto id = engine::idOf(folder_ / name);
        if (!found_.contains(name) && !(id && foundFiles_.contains(*id)))
            std::filesystem::remove(folder_ / name, ignored);
    }
    // Only a folder that is left empty goes, up to the first that was made.
    if (firstMissing_.empty())
        return;
    // With firstMissing_ at /data/x, this removes y, then x, and stops there; a folder that still
    // holds something can't be removed, which ends the climb early.
    auto path = folder_;
    while (std::filesystem::remove(path, ignored) && path != firstMissing_)
        path = path.parent_path();
}

} // namespace desktop
