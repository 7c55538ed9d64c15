// Whether the save's path still names the file that the game holds, as a player or a program that
// tidies the folder may take it away or put another in its place while the game runs.
#include "engine/Links.h"
#include "engine/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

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
    // As in a folder that may not be searched now, where the writes tell what the matter is.
    if (!held_ || (errno != ENOENT && errno != ENOTDIR))
        return Whereabouts::Held;
    // A save written anew at the path would take a log that is there for its own.
    if (isThere(path_) || isAStrangersCompanionAt(path_))
        return Whereabouts::Replaced;
    return Whereabouts::Gone;
}

bool StoreFile::isAStrangersCompanionAt(const std::string& path) const
{
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        struct stat status {};
        if (lstat((path + kOpenCompanions[i]).c_str(), &status) != 0)
            continue;
        const bool isOurs = path == realPath_ && companionIds_[i] &&
                            *companionIds_[i] == FileId{status.st_dev, status.st_ino};
        if (!isOurs)
            return true;
    }
    return false;
}

bool StoreFile::letGo()
{
    if (database_)
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    upsert_.reset();
    database_.reset();
    hold_.release();
    // A file that is still where the link led keeps its own.
    struct stat status {};
    if (held_ && stat(realPath_.c_str(), &status) == 0 &&
        *held_ == FileId{status.st_dev, status.st_ino})
        return true;
    // One that can't be taken away yet is still known for the game's own.
    bool allGone = true;
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        const std::string path = companion(kOpenCompanions[i]);
        std::error_code unremoved;
        if (companionIds_[i] && lstat(path.c_str(), &status) == 0 &&
            *companionIds_[i] == FileId{status.st_dev, status.st_ino} &&
            !std::filesystem::remove(path, unremoved)) {
            allGone = false;
            continue;
        }
        companionIds_[i].reset();
    }
    return allGone;
}

void StoreFile::noteCompanions()
{
    for (std::size_t i = 0; i < kOpenCompanions.size(); ++i) {
        struct stat status {};
        if (lstat(companion(kOpenCompanions[i]).c_str(), &status) == 0)
            companionIds_[i] = FileId{status.st_dev, status.st_ino};
    }
}

} // namespace engine
