// Another program's hold on a save: a connection of its own to the file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class Connection {
public:
    explicit Connection(const std::string& path) { sqlite3_open(path.c_str(), &database_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(database_); }

    void execute(const char* sql)
    {
        ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* database_ = nullptr;
};
