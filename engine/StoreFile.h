// The SQLite file behind the store: one table of keys and values, written through a write-ahead
// log, so that a commit costs microseconds and survives the death of the process.
#pragma once

#include "engine/Store.h"

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
public:
    // The files that SQLite may make beside the save, by the ends of their names.
    static constexpr std::array kCompanions = {"-wal", "-shm", "-journal"};
    // Whether any of them stands beside `file`.
    static bool hasCompanions(const std::string& file);
    // Beside the save, the end of the name of a save that is written anew and is not whole yet.
    // A start that finds only such a file, closed whole, gives it the save's name.
    static constexpr const char* kBuilding = "-anew";
    // Gives the file at `from` the name `to`, unless something is there already, in one step, so
    // that the file is never at neither. False, with errno EEXIST, where something is there.
    static bool moveWithoutReplacing(const std::string& from, const std::string& to);

    // A file that is not `durable` never waits for the disk, which suits a simulated run.
    StoreFile(std::string path, bool durable);

    // Opens the file, or creates it. Throws std::runtime_error when it can't be read or written,
    // and then leaves it as it was, or takes away what it made. The message says whether the
    // disk is full, or the folder or the file can't be written, or the file may not be read.
    // A file that the game has just given its name is only opened: should another program take
    // it away meanwhile, a file made in its place would be taken for that program's.
    enum class IfMissing { Make, Refuse };
    Store::Values load(IfMissing ifMissing = IfMissing::Make);

    // Lets other programs read the save while the game plays, and its close fold the log into the
    // save. Until then the save, its log and its index are only read, so that a start that fails
    // leaves them byte for byte. The first write shares the save too. False when it can't be
    // opened again; a later write tries again.
    bool share();

    // Writes all of the entries or none.
    bool write(const std::set<const Store::Values::value_type*>& entries);
    // Makes what was written survive a loss of power too.
    bool sync();
    // Whether a write waits for another program that holds the save as long as a start does, or,
    // as in play, not at all.
    void setWaitsForOthers(bool waits);

    // What the save's path names now, against the file that the game holds: one look at the path.
    // Another file, a link that leads nowhere, or the log of another save beside the path, is
    // taken as another save. Where the look can't tell, as in a folder that may not be searched
    // now, the writes tell what the matter is.
    enum class Whereabouts { Held, Gone, Replaced, Untold };
    Whereabouts whereabouts() const;
    // The log or the index of a file let go of that is still there, by path and file.
    using Leftover = std::pair<std::string, FileId>;
    // For a file that is no longer the save at its path: lets go of it without writing to it, and
    // gives its log and its index where it no longer is, which a save that is put there would take
    // for its own, for the caller to take away once it has a save to put there.
    std::vector<Leftover> letGo();
    // Fills the empty file at the path, which the game has just made, with all of `entries`, and
    // closes it whole: true once nothing is left beside it, as a file that is to be moved must be.
    // It is held alone meanwhile, so that SQLite keeps the log's index in memory: an index file
    // made on a full disk may have no room behind the pages that SQLite maps, and touching one
    // ends the process. `begun` is called once the table is made, before the entries go in.
    bool build(const std::set<const Store::Values::value_type*>& entries,
               const std::function<void()>& begun);
    // The file that the game holds, once it is open.
    const std::optional<FileId>& held() const { return held_; }
    // The same while it has a name anywhere, as a save that was moved away: one that was taken
    // away for good may have its number given to another file once it is let go of.
    std::optional<FileId> heldWhileNamed() const;
    const std::string& path() const { return path_; }
    bool isDurable() const { return durable_; }
    bool isShared() const { return isShared_; }
    bool isOpen() const { return database_ != nullptr; }
    const std::string& lastError() const { return lastError_; }
    // The log beside the save, or beside the file that its link leads to.
    std::string logPath() const { return companion("-wal"); }
    // For the last call that failed.
    SaveTrouble trouble() const;

    // Faults of the disk, or of the files' rights, which leave the save itself sound.
    enum class DiskTrouble { Full, FolderReadOnly, SaveReadOnly };

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // Holds the save itself for one instance of the game at a time: another data folder may lead
    // to the same file through a link. Let go of only once SQLite has closed the file, since
    // closing any descriptor of a file drops the locks that SQLite holds on it.
    struct Hold {
        Hold() = default;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
        void release();
        int descriptor = -1;
    };
    // The log and the index, which SQLite keeps open by these names.
    static constexpr std::array kOpenCompanions = {"-wal", "-shm"};

    Store::Values open();
    void holdSave();
    void refuseIfNotAFile() const;
    void refuseIfLogWithoutSave() const;
    void takeUpBuilt() const;
    const char* synchronous() const;
    bool prepareWrites();
    Store::Values readEntries();
    // The log is taken on at the first write, or when the file is made.
    bool turnToWal();
    bool writeAll(const std::set<const Store::Values::value_type*>& entries);
    bool writeEntry(const std::string& key, const Store::Value& value);
    Statement prepare(const char* sql);
    std::string queryText(const char* sql);
    bool execute(const char* sql);
    bool check(int result, int expected);
    [[noreturn]] void refuse(const std::string& reason) const;
    // For the last call that failed.
    std::optional<DiskTrouble> diskTrouble() const;
    [[noreturn]] void refuseFailure() const;
    void refuseIfUnreadable() const;
    // For a save, or a file beside it, that may be read but not written.
    bool isAnyFileUnwritable() const;
    [[noreturn]] void refuseUnwritable() const;
    [[noreturn]] void refuseToKeep(const std::string& reason) const;
    // The file beside the save, or beside the file that its link leads to, by the end of its name.
    std::string companion(const char* end) const;
    // Notes which files the log and the index are, once they are there.
    void noteCompanions();
    bool isAStrangersCompanionAt(const std::string& path) const;
    std::filesystem::path folder() const;

    std::string path_;
    std::string realPath_;
    IfMissing ifMissing_ = IfMissing::Make;
    bool durable_;
    std::string lastError_;
    int lastResult_ = 0;
    int lastSystemError_ = 0;
    bool isNewFile_ = false;
    bool isInWal_ = false;
    bool isShared_ = false;
    Hold hold_; // gone after the database
    std::optional<FileId> held_;
    std::array<std::optional<FileId>, kOpenCompanions.size()> companionIds_;
    std::unique_ptr<sqlite3, Closer> database_;
    Statement upsert_;
};

} // namespace engine
