// A save that is taken away, or that another file takes the place of, while the game runs: a sync
// or a cleaning tool may do either, and so may a player who tidies the folder. The store holds all
// of the game's progress, so it can write the save anew.
#include "engine/Links.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"
#include "engine/Store.h"
#include "engine/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// A log or an index without its save, as one that a killed game left, would be taken in by a save
// made by that name.
bool isNameTaken(const std::string& name)
{
    return isThere(name) || std::ranges::any_of(StoreFile::kCompanions, [&name](const char* end) {
               return isThere(name + end);
           });
}

// Makes the file at `path` alone, and tells which file it is, so that one that another program puts
// there before SQLite opens it is found out before anything is written into it. The descriptor goes
// at once, before SQLite opens the file: closing it later would drop SQLite's locks.
std::optional<StoreFile::FileId> claim(const std::string& path)
{
    const int made =
        open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0)
        return std::nullopt;
    struct stat status {};
    const bool known = fstat(made, &status) == 0;
    close(made);
    return known ? std::optional(StoreFile::FileId{status.st_dev, status.st_ino}) : std::nullopt;
}

// Whether `path` still names the file that `claim` made.
bool isStillClaimed(const std::string& path, const StoreFile::FileId& claimed)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 &&
           StoreFile::FileId{status.st_dev, status.st_ino} == claimed;
}

// Beside the save, by its name: save-kept.db, then save-kept-2.db and on.
std::string unusedNameBeside(const std::filesystem::path& save)
{
    std::string name;
    for (int number = 1; name.empty() || isNameTaken(name); ++number) {
        const std::string count = number == 1 ? "" : "-" + std::to_string(number);
        name = save.parent_path() /
               (save.stem().string() + "-kept" + count + save.extension().string());
    }
    return name;
}

} // namespace

bool Store::followSave()
{
    if (!file_->isShared())
        return true; // the game does not play yet, and the start is to leave all as it found it
    switch (file_->whereabouts()) {
    case StoreFile::Whereabouts::Held:
        // As a save that was moved away and back while the game could not write it anew.
        return file_->isOpen() || writeAnew();
    case StoreFile::Whereabouts::Gone:
        return writeAnew();
    case StoreFile::Whereabouts::Replaced:
        return keepBeside();
    }
    return true;
}

// Its log and its index go first, or the new save would take them for its own.
bool Store::writeAnew()
{
    const std::string path = file_->path();
    if (!file_->letGo())
        return false;
    makePrivateFolders(
        std::filesystem::path(path).parent_path()); // a failure is the file's to tell
    auto made = fileWithAll(path);
    if (!made)
        return false;
    file_ = std::move(made);
    ++timesWrittenAnew_;
    log("the save " + path + " was gone, and all of the game's progress is written anew there");
    return true;
}

// The other save's from now on: nothing of this game's goes into the log beside it.
bool Store::keepBeside()
{
    const std::string path = file_->path();
    // Or the other save would take the game's log for its own at the next start.
    if (!file_->letGo())
        return false;
    const std::string kept = unusedNameBeside(savePath_);
    auto made = fileWithAll(kept);
    if (!made)
        return false;
    file_ = std::move(made);
    keptIn_ = kept;
    log("another file took the place of the save " + path +
        " and is not written over; the game's progress is kept in " + kept);
    return true;
}

std::unique_ptr<StoreFile> Store::fileWithAll(const std::string& path)
{
    auto made = std::make_unique<StoreFile>(path, file_->isDurable());
    const bool isNew = !isThere(path);
    const auto claimed = isNew ? claim(path) : std::nullopt;
    // A file there is the one that the game held, as a save moved away and back, or else another's
    // that was put there meanwhile, which the next sync finds.
    if (isNew ? !claimed : file_->whereabouts() != StoreFile::Whereabouts::Held)
        return nullptr;
    std::set<const Values::value_type*> all;
    for (const auto& entry : values_)
        all.insert(&entry);
    try {
        made->load();
        if (claimed && !(made->whereabouts() == StoreFile::Whereabouts::Held &&
                         isStillClaimed(path, *claimed))) {
            made->letGo();
            return nullptr; // nothing was written into the file that took its place
        }
        if (made->share() && made->write(all) && made->sync()) {
            changed_.clear();
            failedFile_.reset();
            return made;
        }
        // Half a save would be taken for another's at the next sync.
        made->letGo();
        for (const char* end : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            if (isNew)
                std::filesystem::remove(path + end, ignored);
        }
    } catch (const std::runtime_error&) {
        // Told as the trouble of the save, which the next sync tries again.
    }
    failedFile_ = std::move(made);
    return nullptr;
}

const StoreFile& Store::failingFile() const
{
    return failedFile_ ? *failedFile_ : *file_;
}

} // namespace engine
