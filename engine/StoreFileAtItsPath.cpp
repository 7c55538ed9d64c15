// Whether the save's path still names the file that the game holds, as a player or a program that
// tidies the folder may take it away or put another in its place while the game runs, and the
// letting go of a file that no longer does.
#include "engine/Links.h"
#include "engine/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace engine {

StoreFile::Whereabouts StoreFile::whereabouts() const
{
    struct stat status {};
    if (stat(path_.c_str(), &status) == 0) {
        const bool isHeld = !held_ || *held_ == FileId{status.st_dev, status.st_ino};
        return isHeld ? Whereabouts::Held : Whereabouts::Replaced;
    }
    if (!held_)
        return Whereabouts::Held; // not made yet
    if (errno != ENOENT && errno != ENOTDIR)
        return Whereabouts::Untold;
    // A save written anew at the path would take a log that is there for its own.
    if (isThere(path_) || isAStrangersCompanionAt(path_))
        return Whereabouts::Replaced;
    return Whereabouts::Gone;
}

bool StoreFile::isAStrangersCompanionAt(const std::string& path) const
{
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        const auto found = idOf(path + kOpenCompanions[i]);
        const bool isOurs = path == realPath_ && companionIds_[i] && found == companionIds_[i];
        if (found && !isOurs)
            return true;
    }
    return false;
}

std::optional<FileId> StoreFile::heldWhileNamed() const
{
    struct stat status {};
    const bool isNamed = fstat(hold_.descriptor, &status) == 0 && status.st_nlink > 0;
    return isNamed ? held_ : std::nullopt;
}

std::vector<StoreFile::Leftover> StoreFile::letGo()
{
    if (database_)
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    upsert_.reset();
    database_.reset();
    hold_.release();
    std::vector<Leftover> left;
    // A file that is still where the link led keeps its own.
    if (held_ && idOf(realPath_, true) == held_)
        return left;
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        const std::string path = companion(kOpenCompanions[i]);
        if (companionIds_[i] && idOf(path) == companionIds_[i])
            left.emplace_back(path, *companionIds_[i]);
        companionIds_[i].reset();
    }
    return left;
}

void StoreFile::noteCompanions()
{
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        if (const auto found = idOf(companion(kOpenCompanions[i])))
            companionIds_[i] = found;
    }
}

} // namespace engine
