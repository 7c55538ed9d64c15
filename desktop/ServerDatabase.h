// What the stand-in servers remember of each player, in SQLite: the cloud save and the attendance.
// The file is opened on first use, so a game that never goes online does not pay for it. Every
// operation throws std::runtime_error when the file can't be used. For one thread at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace desktop {

class ServerDatabase {
public:
    struct Save {
        int version;
        std::string document;
    };

    struct Attendance {
        int days; // in all, today included
        bool isFirstToday;
    };

    // An empty path keeps everything in memory.
    explicit ServerDatabase(const std::filesystem::path& dataDir);

    // Replaces the player's save and returns its version, which counts up from 1.
    int save(const std::string& player, const std::string& document);
    std::optional<Save> load(const std::string& player);

    // `date` is any number that grows with the calendar day. Only a date later than the last one
    // counts, so turning the clock back and forth earns nothing.
    Attendance attend(const std::string& player, int date);

    const std::string& file() const { return file_; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    sqlite3* connection();

    std::string file_;
    std::unique_ptr<sqlite3, Close> connection_;
};

} // namespace desktop
