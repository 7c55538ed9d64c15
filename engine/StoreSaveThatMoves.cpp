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
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// A try at a name beside the save that another program takes at the same moment goes on to the
// next, as often as this.
constexpr int kTriesForAName = 3;

// A log or an index without its save, as one that a killed game left, would be taken in by a save
// made by that name.
bool isNameTaken(const std::string& name)
{
    return isThere(name) || StoreFile::hasCompanions(name);
}

// `name`, or the first of `name-2`, `name-3` and on that is free, with `ending` after each.
std::string unusedName(const std::string& name, const std::string& ending)
{
    std::string found = name + ending;
    for (int number = 2; isNameTaken(found); ++number)
        found = std::string(name).append("-").append(std::to_string(number)).append(ending);
    return found;
}

// Beside the save, by its name: save-kept.db, then save-kept-2.db and on.
std::string unusedNameBeside(const std::filesystem::path& save)
{
    return unusedName(save.parent_path() / (save.stem().string() + "-kept"),
                      save.extension().string());
}

// Why a file of the game's could not be made or taken away, by the system's error.
SaveTrouble troubleOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return SaveTrouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveTrouble::FolderReadOnly;
    default:
        return SaveTrouble::Unknown;
    }
}

// Takes away a file that the game made, with what SQLite made beside it, unless another program
// has put its own there since.
void takeAway(const std::string& path, const std::optional<FileId>& made)
{
    if (made && idOf(path) != made)
        return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    for (const char* end : StoreFile::kCompanions)
        std::filesystem::remove(path + end, ignored);
}

// A file's new name survives a loss of power once its folder is synced.
void syncFolderOf(const std::string& path)
{
    const int folder =
        open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

} // namespace

std::string Store::keptIn() const
{
    if (const auto* kept = std::get_if<KeptBeside>(&place_))
        return kept->path;
    const auto* waiting = std::get_if<WaitingToWriteAnew>(&place_);
    return waiting && waiting->wasAt != savePath_ ? waiting->wasAt : std::string();
}

bool Store::followSave()
{
    if (auto* waiting = std::get_if<WaitingToWriteAnew>(&place_))
        return writeAnew(*waiting);
    if (!file_->isShared())
        return true; // the game does not play yet, and the start is to leave all as it found it
    switch (file_->whereabouts()) {
    case StoreFile::Whereabouts::Held:
    case StoreFile::Whereabouts::Untold:
        return true;
    case StoreFile::Whereabouts::Gone:
        letGoOfTheFile(file_->path());
        break;
    case StoreFile::Whereabouts::Replaced:
        letGoOfTheFile({}); // the other save's from now on: nothing of this game's goes beside it
        break;
    }
    return writeAnew(std::get<WaitingToWriteAnew>(place_));
}

void Store::letGoOfTheFile(std::string at)
{
    WaitingToWriteAnew waiting{.wasAt = file_->path(),
                               .at = std::move(at),
                               .failure = {},
                               .wasHeld = file_->heldWhileNamed(),
                               .leftovers = file_->letGo()};
    file_.reset();
    place_ = std::move(waiting);
}

// Built whole by a name of its own, then moved to its place in one step that replaces nothing,
// so that a process killed at any moment leaves at the path either nothing, as before, or the
// whole save; a start takes up one that was whole but not moved yet. Each attempt that fails takes
// away what it made.
bool Store::writeAnew(WaitingToWriteAnew& waiting)
{
    // As a save that was moved away and back while the game could not write it anew.
    if (!waiting.at.empty() && waiting.wasHeld && idOf(waiting.at, true) == waiting.wasHeld)
        return reopen(waiting);
    // The log of a save that another file took the place of goes at once, or that file would take
    // it for its own; that of one that is gone holds its progress until the new one is whole.
    if ((waiting.at.empty() || isThere(waiting.at)) && !clearLeftovers(waiting))
        return false;
    const std::string built = unusedName(savePath_, StoreFile::kBuilding);
    const auto builtId = build(built, waiting.failure);
    if (!builtId)
        return false;
    if (!clearLeftovers(waiting)) {
        takeAway(built, builtId);
        return false;
    }
    // A file that is at the save's path by now, or that gets there before the move, is another's,
    // which the progress goes beside.
    int unmoved = EEXIST;
    for (int tries = 0; unmoved == EEXIST && tries < kTriesForAName; ++tries) {
        if (waiting.at.empty() || isNameTaken(waiting.at))
            waiting.at = unusedNameBeside(savePath_);
        if (tries == 0)
            watch(Rewrite::Cleared);
        unmoved = StoreFile::moveWithoutReplacing(built, waiting.at) ? 0 : errno;
    }
    if (unmoved != 0) {
        waiting.failure = {troubleOf(unmoved), std::strerror(unmoved)};
        takeAway(built, builtId);
        return false;
    }
    if (isDurable_)
        syncFolderOf(waiting.at);
    waiting.wasHeld = builtId;
    watch(Rewrite::Moved);
    return reopen(waiting);
}

// The file that the game let go of, or the one that it has just moved to the path, is the save
// once it is open, held and holds all of the progress.
bool Store::reopen(WaitingToWriteAnew& waiting)
{
    auto file = std::make_unique<StoreFile>(waiting.at, isDurable_);
    try {
        file->load(StoreFile::IfMissing::Refuse);
        // Another program that put its file there the moment after is found at the next sync.
        if (file->held() != waiting.wasHeld) {
            waiting.leftovers = file->letGo();
            waiting.wasHeld.reset();
            return false;
        }
        if (!file->share() || !file->write(allEntries())) {
            waiting.failure = failureOf(*file);
            file->letGo(); // and tried again, as it is still at its path
            return false;
        }
    } catch (const std::runtime_error& error) {
        waiting.failure = {file->trouble(), error.what()};
        return false;
    }
    watch(Rewrite::Opened);
    const std::string path = waiting.at;
    const bool isWhereItWas = path == waiting.wasAt;
    changed_.clear();
    file_ = std::move(file);
    if (path == savePath_)
        place_ = WritingToTheSave{};
    else
        place_ = KeptBeside{path};
    if (isWhereItWas) {
        moves_.push_back({SaveMove::Kind::WrittenAnew, {}});
        log("the save " + path + " was gone, and all of the game's progress is written anew there");
    } else {
        moves_.push_back({SaveMove::Kind::KeptBeside, path});
        log("another file took the place of the save " + savePath_ +
            " and is not written over; the game's progress is kept in " + path);
    }
    return true;
}

// The new save is made with all of the progress; nothing of it is left where that fails.
std::optional<FileId> Store::build(const std::string& path, Failure& failure)
{
    makePrivateFolders(
        std::filesystem::path(path).parent_path()); // a failure is the file's to tell
    // Made alone, so that a file that another program puts there is never taken for the game's.
    const int made =
        open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) {
        failure = {troubleOf(errno), std::strerror(errno)};
        return std::nullopt;
    }
    close(made);
    const auto id = idOf(path);
    StoreFile file(path, isDurable_);
    try {
        if (file.build(allEntries(), [this] { watch(Rewrite::Begun); }) && file.held() == id) {
            watch(Rewrite::Built);
            return id;
        }
        failure = failureOf(file);
    } catch (...) {
        takeAway(path, id);
        throw;
    }
    takeAway(path, id);
    return std::nullopt;
}

bool Store::clearLeftovers(WaitingToWriteAnew& waiting) const
{
    std::erase_if(waiting.leftovers, [&waiting](const StoreFile::Leftover& leftover) {
        const auto& [path, id] = leftover;
        if (idOf(path) != id || unlink(path.c_str()) == 0)
            return true;
        waiting.failure = {troubleOf(errno),
                           "cannot take away " + path + ": " + std::strerror(errno)};
        return false;
    });
    return waiting.leftovers.empty();
}

std::set<const Store::Values::value_type*> Store::allEntries() const
{
    std::set<const Values::value_type*> all;
    for (const auto& entry : values_)
        all.insert(&entry);
    return all;
}

void Store::watch(Rewrite step) const
{
    if (watcher_)
        watcher_(step);
}

} // namespace engine
