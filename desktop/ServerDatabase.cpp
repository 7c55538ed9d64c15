#include "desktop/ServerDatabase.h"

#include "engine/PrivateFiles.h"

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>

namespace desktop {
namespace {

constexpr char kInMemory[] = ":memory:";
constexpr char kTables[] = R"(
    CREATE TABLE IF NOT EXISTS saves (
        player TEXT PRIMARY KEY, version INTEGER NOT NULL, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS attendance (
        player TEXT PRIMARY KEY, days INTEGER NOT NULL, date INTEGER NOT NULL);
)";

void check(sqlite3* database, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(database));
}

// One statement, run with its values bound and standing on its first row.
class Query {
public:
    template <class... Values>
    Query(sqlite3* database, const char* sql, const Values&... values)
    {
        sqlite3_stmt* statement = nullptr;
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        statement_.reset(statement);
        int parameter = 0;
        (check(database, bind(++parameter, values)), ...);
        const int result = sqlite3_step(statement);
        check(database, result);
        hasRow_ = result == SQLITE_ROW;
    }

    bool hasRow() const { return hasRow_; }
    int integer(int column) const { return sqlite3_column_int(statement_.get(), column); }

    std::string text(int column) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : "";
    }

private:
    int bind(int parameter, int value)
    {
        return sqlite3_bind_int(statement_.get(), parameter, value);
    }

    int bind(int parameter, const std::string& value)
    {
        return sqlite3_bind_text64(statement_.get(), parameter, value.data(), value.size(), nullptr,
                                   SQLITE_UTF8);
    }

    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr,
                                                                          sqlite3_finalize};
    bool hasRow_ = false;
};

} // namespace

void ServerDatabase::Close::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

ServerDatabase::ServerDatabase(const std::filesystem::path& dataDir)
    : file_(dataDir.empty() ? kInMemory : (dataDir / kFileName).string())
{}

// A save written anew takes the newest row, so the rows of the saves run in the order that they
// were last written.
int ServerDatabase::save(const std::string& player, const std::string& document)
{
    const Query write(connection(),
                      "INSERT OR REPLACE INTO saves VALUES (?1, "
                      "coalesce((SELECT version FROM saves WHERE player = ?1), 0) + 1, ?2)",
                      player, document);
    keepFewOthers("saves", player);
    giveBackFreeRoom();
    return Query(connection(), "SELECT version FROM saves WHERE player = ?", player).integer(0);
}

std::optional<ServerDatabase::Save> ServerDatabase::load(const std::string& player)
{
    const Query read(connection(), "SELECT version, document FROM saves WHERE player = ?", player);
    if (!read.hasRow())
        return std::nullopt;
    return Save{read.integer(0), read.text(1)};
}

ServerDatabase::Attendance ServerDatabase::attend(const std::string& player, int date)
{
    const Query write(connection(),
                      "INSERT INTO attendance VALUES (?1, 1, ?2) "
                      "ON CONFLICT (player) DO UPDATE SET days = days + 1, date = ?2 "
                      "WHERE date < ?2",
                      player, date);
    const bool counted = sqlite3_changes(connection()) > 0;
    keepFewOthers("attendance", player);
    const Query read(connection(), "SELECT days FROM attendance WHERE player = ?", player);
    return {read.integer(0), counted};
}

// Of the players other than `player`, only those of the newest rows are kept.
void ServerDatabase::keepFewOthers(std::string_view table, const std::string& player)
{
    const std::string others = std::string(table) + " WHERE player <> ?1";
    const std::string sql = "DELETE FROM " + others + " AND rowid NOT IN (SELECT rowid FROM " +
                            others + " ORDER BY rowid DESC LIMIT " +
                            std::to_string(kPlayersKept - 1) + ")";
    const Query drop(connection(), sql.c_str(), player);
}

// SQLite keeps the room of what it removes for what comes next. Far more than the saves that are
// kept take, as an earlier version of the game let the file grow by every save under a new id, is
// given back to the disk.
void ServerDatabase::giveBackFreeRoom()
{
    constexpr std::int64_t kFreeRoomKept = 4 << 20;
    const std::int64_t freePages = Query(connection(), "PRAGMA freelist_count").integer(0);
    // Each query ends at once: VACUUM fails while a statement is open.
    if (freePages * Query(connection(), "PRAGMA page_size").integer(0) > kFreeRoomKept)
        check(connection(), sqlite3_exec(connection(), "VACUUM", nullptr, nullptr, nullptr));
}

sqlite3* ServerDatabase::connection()
{
    if (!connection_) {
        sqlite3* database = nullptr;
        // SQLite gives its journal the file's own mode.
        if (file_ != kInMemory)
            engine::makePrivateFile(file_);
        const int result = sqlite3_open(file_.c_str(), &database);
        std::unique_ptr<sqlite3, Close> opened(database);
        check(database, result);
        check(database, sqlite3_exec(database, kTables, nullptr, nullptr, nullptr));
        connection_ = std::move(opened);
    }
    return connection_.get();
}

} // namespace desktop
