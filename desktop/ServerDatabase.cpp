#include "desktop/ServerDatabase.h"

#include "engine/PrivateFiles.h"

#include <sqlite3.h>

#include <stdexcept>

namespace desktop {
namespace {

constexpr char kFileName[] = "servers.db";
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

int ServerDatabase::save(const std::string& player, const std::string& document)
{
    const Query write(connection(),
                      "INSERT INTO saves VALUES (?1, 1, ?2) "
                      "ON CONFLICT (player) DO UPDATE SET version = version + 1, document = ?2",
                      player, document);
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
    const Query read(connection(), "SELECT days FROM attendance WHERE player = ?", player);
    return {read.integer(0), counted};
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
