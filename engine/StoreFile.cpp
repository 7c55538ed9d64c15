#include "engine/StoreFile.h"

#include "engine/Links.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// What the `type` column holds.
enum EntryType { kText, kInt, kBool };

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS entries"
                                     "(key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID";

std::string columnText(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    if (!bytes)
        return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

void bindText(sqlite3_stmt* statement, int parameter, const std::string& text)
{
    sqlite3_bind_text64(statement, parameter, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// How long a start, or a close that the player asks for, waits for another program that holds the
// save, as one reading it. Play itself never waits: a write that finds the save held is tried again
// in a later frame.
constexpr int kLongestWaitAtStartMs = 2000;

const char* describe(StoreFile::DiskTrouble trouble)
{
    switch (trouble) {
    case StoreFile::DiskTrouble::Full:
        return "the disk is full";
    case StoreFile::DiskTrouble::FolderReadOnly:
        return "the folder cannot be written";
    case StoreFile::DiskTrouble::SaveReadOnly:
        break;
    }
    return "the save cannot be written";
}

// A file that is there, and that may not be read or written, as `mode` asks. Not even root may
// write a file that is made immutable.
bool isForbidden(const std::string& path, int mode)
{
    return access(path.c_str(), mode) != 0 && (errno == EACCES || errno == EPERM);
}

// A log or an index that is a link, or has a second name as a hard link to another save's, would
// let two games write into one, and the one would take the other's progress for its own.
std::optional<std::string> companionNotAFile(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || (S_ISREG(status.st_mode) && status.st_nlink == 1))
        return std::nullopt;
    const char* what = S_ISLNK(status.st_mode)   ? "a link"
                       : S_ISREG(status.st_mode) ? "a hard link"
                                                 : "not a regular file";
    return std::filesystem::path(path).filename().string() + " beside it is " + what;
}

// A log that is there and holds more than its header, which is all that a log without writes has.
bool holdsWrites(const std::string& log)
{
    constexpr std::uintmax_t kHeaderBytes = 32;
    std::error_code absent;
    return std::filesystem::file_size(log, absent) > kHeaderBytes && !absent;
}

// A save that the game may have built: a file of the player's own, of one name, that begins as a
// database does. Anything else by such a name is left alone.
bool mayBeBuilt(const std::filesystem::path& file)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        status.st_uid != geteuid() || status.st_size == 0)
        return false;
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::array<char, kHeader.size()> header{};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool isDatabase =
        descriptor >= 0 &&
        read(descriptor, header.data(), header.size()) == ssize_t(header.size()) &&
        std::string_view(header.data(), header.size()) == kHeader;
    if (descriptor >= 0)
        ::close(descriptor);
    return isDatabase;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

} // namespace

void StoreFile::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

StoreFile::Hold::~Hold()
{
    release();
}

void StoreFile::Hold::release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

StoreFile::StoreFile(std::string path, bool durable) : path_(std::move(path)), durable_(durable) {}

Store::Values StoreFile::load(IfMissing ifMissing)
{
    ifMissing_ = ifMissing;
    // SQLite keeps the log and the index beside the file that a link leads to.
    std::error_code unresolved;
    const auto real = std::filesystem::canonical(path_, unresolved);
    realPath_ = unresolved ? path_ : real.string();
    if (ifMissing == IfMissing::Make)
        takeUpBuilt(); // as a start finds the folder
    refuseIfNotAFile();
    refuseIfLogWithoutSave();
    holdSave();
    // What was not there before is taken away again if the save is refused: a link that was
    // there is not taken for a file that the start made.
    std::vector<std::string> made;
    for (const char* end : kCompanions) {
        if (!isThere(companion(end)))
            made.push_back(companion(end));
    }
    // A log or an index that is there is kept as found until the game plays; else SQLite may
    // make them as it always does, which proves that the disk has room for them.
    isShared_ = made.size() == kCompanions.size();
    isNewFile_ = !isThere(path_);
    if (isNewFile_ && ifMissing == IfMissing::Refuse)
        refuse("it is no longer there");
    if (isNewFile_) {
        made.push_back(path_);
        // SQLite gives the files that it makes beside the save the save's own mode.
        makePrivateFile(path_);
    }
    try {
        Store::Values values = open();
        holdSave(); // a new one, now that it is there
        noteCompanions();
        return values;
    } catch (const std::runtime_error&) {
        upsert_.reset();
        database_.reset();
        for (const std::string& file : made) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        throw;
    }
}

Store::Values StoreFile::open()
{
    sqlite3* database = nullptr;
    const int making = ifMissing_ == IfMissing::Make ? SQLITE_OPEN_CREATE : 0;
    const int opened =
        sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE | making, nullptr);
    database_.reset(database);
    if (!check(opened, SQLITE_OK))
        refuseFailure();
    // SQLite would read a save that it may not write, and leave its log and its index beside it
    // for every later start to stumble on.
    if (sqlite3_db_readonly(database, "main") == 1 || isAnyFileUnwritable())
        refuseUnwritable();

    setWaitsForOthers(true);
    // Until the file has proved sound, even closing it must not write to it; until the game plays,
    // a log that was there is not folded in, and the index beside it, which SQLite would make
    // anew, is kept in memory instead.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!isShared_ && !execute("PRAGMA locking_mode = EXCLUSIVE"))
        refuseFailure();
    if (queryText("PRAGMA quick_check") != "ok")
        refuse("it is damaged");
    const bool isEmpty = queryText("SELECT count(*) FROM sqlite_schema") == "0";
    Store::Values values = isEmpty ? Store::Values{} : readEntries();

    if (!execute(synchronous()))
        refuseFailure();
    // A save that is only read keeps its journal: the game may yet refuse it. A new one is made
    // whole at once, in the file itself, which proves that the disk takes it.
    isInWal_ = queryText("PRAGMA journal_mode") == "wal";
    if (isEmpty &&
        (!turnToWal() || !execute(kCreateTable) || !execute("PRAGMA wal_checkpoint(TRUNCATE)")))
        refuseFailure();
    if (isShared_ && !prepareWrites())
        refuseFailure();
    return values;
}

bool StoreFile::prepareWrites()
{
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    setWaitsForOthers(false);
    sqlite3_stmt* upsert = nullptr;
    const bool prepared =
        execute(synchronous()) &&
        check(sqlite3_prepare_v2(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)",
                                 -1, &upsert, nullptr),
              SQLITE_OK);
    upsert_.reset(upsert);
    return prepared;
}

const char* StoreFile::synchronous() const
{
    return durable_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF";
}

// SQLite reads only a regular file, and follows no link to its log or its index. It would tell
// anything else as a fault of the disk, or as a file that it cannot open.
void StoreFile::refuseIfNotAFile() const
{
    if (const auto reason = notARegularFile(path_))
        refuse(*reason);
    for (const char* end : kCompanions) {
        if (const auto reason = companionNotAFile(companion(end)))
            refuse(*reason);
    }
}

// The log of a save that was moved or taken away while a game played it, which was then killed,
// may hold the save's latest progress. A new save would take it for its own, and SQLite would take
// it away, as it does a log beside an empty file.
void StoreFile::refuseIfLogWithoutSave() const
{
    if (isThere(path_) || !holdsWrites(companion("-wal")))
        return;
    throw std::runtime_error("cannot begin a new save at " + path_ + ": " +
                             std::filesystem::path(companion("-wal")).filename().string() +
                             " beside it may hold the latest progress of a save that was there; "
                             "put that save back, or take the log away to begin anew");
}

// A game that was killed as it wrote its save anew, once the log of the save that was gone was
// taken away, may have left the new save closed whole under a name that it was built by: it is the
// latest progress, and the start takes it up. Where the log is still there too, or the new save
// was not closed whole, or there are two, any of them may hold the latest progress, or be a file
// that another program left by such a name, so the player chooses.
void StoreFile::takeUpBuilt() const
{
    if (isThere(path_))
        return;
    const std::string name = std::filesystem::path(path_).filename().string();
    // save.db-anew, or save.db-2-anew and on, as a name was taken.
    const auto isBuiltHere = [&name](std::string_view file) {
        const std::string_view ending = kBuilding;
        if (!file.starts_with(name) || !file.ends_with(ending) ||
            file.size() < name.size() + ending.size())
            return false;
        const std::string_view number =
            file.substr(name.size(), file.size() - name.size() - ending.size());
        return number.empty() || (number.size() > 1 && number[0] == '-' &&
                                  std::ranges::all_of(number.substr(1), [](unsigned char letter) {
                                      return std::isdigit(letter);
                                  }));
    };
    std::vector<std::string> built;
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), unlisted)) {
        if (isBuiltHere(entry.path().filename().string()) && mayBeBuilt(entry.path()))
            built.push_back(entry.path().string());
    }
    if (built.empty())
        return;
    std::ranges::sort(built);
    const bool isLogThere = holdsWrites(companion("-wal")) || isThere(companion("-journal"));
    if (built.size() > 1 || isLogThere || hasCompanions(built.front())) {
        std::vector<std::string> named = built;
        if (isLogThere)
            named.insert(named.begin(),
                         companion(holdsWrites(companion("-wal")) ? "-wal" : "-journal"));
        throw std::runtime_error("cannot begin a new save at " + path_ + ": " + listed(named) +
                                 (named.size() == 1 ? " may hold" : " may each hold") +
                                 " the latest progress of the save that was there; "
                                 "put the one to play in its place, with a log of its own beside "
                                 "it, or take them away to begin anew");
    }
    // What is left beside the path holds nothing: an index, or a log with no writes.
    for (const char* end : {"-wal", "-shm"}) {
        std::error_code unremoved;
        if (!std::filesystem::remove(companion(end), unremoved) && unremoved)
            return;
    }
    if (moveWithoutReplacing(built.front(), path_))
        log("a game that was ended as it wrote the save anew left it whole as " + built.front() +
            ", which is taken up as " + path_);
}

bool StoreFile::hasCompanions(const std::string& file)
{
    return std::ranges::any_of(kCompanions,
                               [&file](const char* end) { return isThere(file + end); });
}

bool StoreFile::moveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that can't move so gives the file a second name, which can't replace either.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str());
    return true;
}

// A file that can't be opened to be held is left for SQLite to refuse, in words of its own.
void StoreFile::holdSave()
{
    if (hold_.descriptor >= 0)
        return;
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error("cannot use the save " + path_ +
                                 ": it is in use by another instance");
    }
    hold_.descriptor = descriptor;
    struct stat status {};
    if (fstat(descriptor, &status) == 0)
        held_ = FileId{status.st_dev, status.st_ino};
}

// Opened again, as one of many, since a connection that held the save alone can't let go of it.
bool StoreFile::share()
{
    if (isShared_)
        return true;
    upsert_.reset();
    database_.reset();
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    isShared_ = check(opened, SQLITE_OK) && prepareWrites();
    return isShared_;
}

bool StoreFile::build(const std::set<const Store::Values::value_type*>& entries,
                      const std::function<void()>& begun)
{
    realPath_ = path_;
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    holdSave();
    bool built = check(opened, SQLITE_OK) && execute("PRAGMA locking_mode = EXCLUSIVE") &&
                 turnToWal() && execute(kCreateTable) && prepareWrites();
    if (built) {
        begun();
        built = writeAll(entries) && execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    upsert_.reset();
    database_.reset();
    hold_.release();
    return built && !hasCompanions(realPath_);
}

bool StoreFile::turnToWal()
{
    if (isInWal_)
        return true;
    sqlite3_stmt* turn = nullptr;
    if (check(sqlite3_prepare_v2(database_.get(), "PRAGMA journal_mode = WAL", -1, &turn, nullptr),
              SQLITE_OK)) {
        const Statement owned(turn);
        isInWal_ = check(sqlite3_step(turn), SQLITE_ROW) && columnText(turn, 0) == "wal";
    }
    return isInWal_;
}

Store::Values StoreFile::readEntries()
{
    Store::Values values;
    const Statement rows = prepare("SELECT key, type, value FROM entries");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Store::Value& value = values[columnText(rows.get(), 0)];
        switch (sqlite3_column_int(rows.get(), 1)) {
        case kText:
            value = columnText(rows.get(), 2);
            break;
        case kInt:
            value = sqlite3_column_int(rows.get(), 2);
            break;
        case kBool:
            value = sqlite3_column_int(rows.get(), 2) != 0;
            break;
        default:
            refuse("it holds a value of an unknown type");
        }
    }
    if (!check(result, SQLITE_DONE))
        refuseFailure();
    return values;
}

bool StoreFile::write(const std::set<const Store::Values::value_type*>& entries)
{
    if (!share())
        return false;
    // Should the log not be had yet, the write goes through the old journal, as safely.
    turnToWal();
    if (writeAll(entries)) {
        if (!companionIds_.front())
            noteCompanions();
        return true;
    }
    // A full disk has no room for the log to grow. Yet once the save has taken the log in, the
    // log starts again from its beginning, in room that it has already, as the save seldom grows.
    return diskTrouble() == DiskTrouble::Full && execute("PRAGMA wal_checkpoint(PASSIVE)") &&
           writeAll(entries);
}

bool StoreFile::writeAll(const std::set<const Store::Values::value_type*>& entries)
{
    const auto writeOne = [this](const auto* entry) {
        return writeEntry(entry->first, entry->second);
    };
    if (execute("BEGIN IMMEDIATE") && std::ranges::all_of(entries, writeOne) && execute("COMMIT"))
        return true;
    if (sqlite3_get_autocommit(database_.get()) == 0)
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr); // keeps the cause
    return false;
}

bool StoreFile::writeEntry(const std::string& key, const Store::Value& value)
{
    sqlite3_stmt* upsert = upsert_.get();
    bindText(upsert, 1, key);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(upsert, 2, kText);
        bindText(upsert, 3, *text);
    } else if (const auto* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        sqlite3_bind_int(upsert, 3, *number);
    } else {
        sqlite3_bind_int(upsert, 2, kBool);
        sqlite3_bind_int(upsert, 3, std::get<bool>(value) ? 1 : 0);
    }
    const bool written = check(sqlite3_step(upsert), SQLITE_DONE);
    sqlite3_reset(upsert);
    return written;
}

bool StoreFile::sync()
{
    // A checkpoint syncs the log before it copies from it. Before the save is shared nothing has
    // been written, and the log is to stay as it was found.
    return !durable_ || !isShared_ || execute("PRAGMA wal_checkpoint(PASSIVE)");
}

// A file that the game has let go of has no database to wait with.
void StoreFile::setWaitsForOthers(bool waits)
{
    if (database_)
        sqlite3_busy_timeout(database_.get(), waits ? kLongestWaitAtStartMs : 0);
}

std::optional<StoreFile::DiskTrouble> StoreFile::diskTrouble() const
{
    const int primary = lastResult_ & 0xff;
    if (primary == SQLITE_FULL || lastSystemError_ == ENOSPC || lastSystemError_ == EDQUOT)
        return DiskTrouble::Full;
    if (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR)
        return std::nullopt;
    // SQLite tries again to read only, and keeps the error of that instead, and it does not
    // always keep the system's error of a write, so ask the folder and the files.
    if (access(folder().c_str(), W_OK) != 0)
        return DiskTrouble::FolderReadOnly;
    if (primary == SQLITE_READONLY || lastSystemError_ == EACCES || lastSystemError_ == EPERM ||
        isAnyFileUnwritable())
        return DiskTrouble::SaveReadOnly;
    return std::nullopt;
}

bool StoreFile::isAnyFileUnwritable() const
{
    return isForbidden(path_, W_OK) || std::ranges::any_of(kCompanions, [this](const char* end) {
               return isForbidden(companion(end), W_OK);
           });
}

SaveTrouble StoreFile::trouble() const
{
    if (const auto onDisk = diskTrouble()) {
        switch (*onDisk) {
        case DiskTrouble::Full:
            return SaveTrouble::DiskFull;
        case DiskTrouble::FolderReadOnly:
            return SaveTrouble::FolderReadOnly;
        case DiskTrouble::SaveReadOnly:
            return SaveTrouble::ReadOnly;
        }
    }
    const int primary = lastResult_ & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return SaveTrouble::HeldByAnotherProgram;
    return SaveTrouble::Unknown;
}

StoreFile::Statement StoreFile::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (!check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr), SQLITE_OK))
        refuseFailure();
    return Statement(statement);
}

std::string StoreFile::queryText(const char* sql)
{
    const Statement query = prepare(sql);
    if (!check(sqlite3_step(query.get()), SQLITE_ROW))
        refuseFailure();
    return columnText(query.get(), 0);
}

bool StoreFile::execute(const char* sql)
{
    return check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

bool StoreFile::check(int result, int expected)
{
    if (result != expected) {
        lastError_ = sqlite3_errmsg(database_.get());
        lastResult_ = sqlite3_extended_errcode(database_.get());
        lastSystemError_ = sqlite3_system_errno(database_.get());
    }
    return result == expected;
}

void StoreFile::refuse(const std::string& reason) const
{
    throw std::runtime_error("cannot read the save " + path_ + " (" + reason +
                             "); it was left as it is");
}

// A trouble of the disk is told as such, since the save itself may well be sound.
void StoreFile::refuseFailure() const
{
    refuseIfUnreadable();
    if (const auto trouble = diskTrouble())
        refuseToKeep(describe(*trouble));
    if (this->trouble() == SaveTrouble::HeldByAnotherProgram)
        refuse("another program is using it");
    refuse(lastError_);
}

// Opening a save, or a file beside it, that may not be read fails as if it could not be written.
void StoreFile::refuseIfUnreadable() const
{
    if (!isNewFile_ && isForbidden(path_, R_OK))
        refuse("reading it is not permitted");
    for (const char* end : kCompanions) {
        if (isForbidden(companion(end), R_OK))
            refuse("reading " + std::filesystem::path(companion(end)).filename().string() +
                   " beside it is not permitted");
    }
}

void StoreFile::refuseUnwritable() const
{
    refuseIfUnreadable();
    refuseToKeep(describe(access(folder().c_str(), W_OK) == 0 ? DiskTrouble::SaveReadOnly
                                                              : DiskTrouble::FolderReadOnly));
}

void StoreFile::refuseToKeep(const std::string& reason) const
{
    throw std::runtime_error("cannot keep the save in " + folder().string() + ": " + reason +
                             (isNewFile_ ? "" : "; the save was left as it is"));
}

std::string StoreFile::companion(const char* end) const
{
    return realPath_ + end;
}

std::filesystem::path StoreFile::folder() const
{
    return std::filesystem::path(path_).parent_path();
}

} // namespace engine
