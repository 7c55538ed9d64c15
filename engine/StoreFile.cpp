#include "engine/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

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

} // namespace

void StoreFile::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(std::string path, bool durable) : path_(std::move(path)), durable_(durable) {}

Store::Values StoreFile::load()
{
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    if (!check(opened, SQLITE_OK))
        refuse(lastError_);

    // Until the file has proved sound, even closing it must not write to it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (queryText("PRAGMA quick_check") != "ok")
        refuse("it is damaged");
    const bool isNew = queryText("SELECT count(*) FROM sqlite_schema") == "0";
    Store::Values values = isNew ? Store::Values{} : readEntries();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (!execute(durable_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF") ||
        !execute("PRAGMA journal_mode = WAL") || !execute(kCreateTable))
        refuse(lastError_);
    upsert_ = prepare("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
    return values;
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
        refuse(lastError_);
    return values;
}

bool StoreFile::write(const std::set<const Store::Values::value_type*>& entries)
{
    const auto writeOne = [this](const auto* entry) {
        return writeEntry(entry->first, entry->second);
    };
    if (execute("BEGIN IMMEDIATE") && std::ranges::all_of(entries, writeOne) && execute("COMMIT"))
        return true;
    if (sqlite3_get_autocommit(database_.get()) == 0)
        execute("ROLLBACK");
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
    // A checkpoint syncs the log before it copies from it.
    return !durable_ || execute("PRAGMA wal_checkpoint(PASSIVE)");
}

StoreFile::Statement StoreFile::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (!check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr), SQLITE_OK))
        refuse(lastError_);
    return Statement(statement);
}

std::string StoreFile::queryText(const char* sql)
{
    const Statement query = prepare(sql);
    if (!check(sqlite3_step(query.get()), SQLITE_ROW))
        refuse(lastError_);
    return columnText(query.get(), 0);
}

bool StoreFile::execute(const char* sql)
{
    return check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

bool StoreFile::check(int result, int expected)
{
    if (result != expected)
        lastError_ = sqlite3_errmsg(database_.get());
    return result == expected;
}

void StoreFile::refuse(const std::string& reason) const
{
    throw std::runtime_error("cannot read the save " + path_ + " (" + reason +
                             "); it was left as it is");
}

} // namespace engine
