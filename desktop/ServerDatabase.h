// What the stand-in servers remember of each player, in SQLite: the cloud save and the attendance.
// The file is opened on first use, so a game that never goes online does not pay for it. Every
// operation throws std::runtime_error when the file can't be used. For one thread at a time.
//
// The stand-ins serve one player, whose id changes only when its file is lost, so they keep the
// saves and the attendance of a few players: with each save no larger than a request may be, the
// file stays within a few megabytes. The player who saves or attends now is always kept, and the
// others of the oldest rows make room; a save takes a new row each time that it is written.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // In the data folder.
    static constexpr std::string_view kFileName = "servers.db";

    // The players whose saves, and whose attendance, are kept.
    static constexpr int kPlayersKept = 4;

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

    void keepFewOthers(std::string_view table, const std::string& player);
    void giveBackFreeRoom();
    sqlite3* connection();

    std::string file_;
    std::unique_ptr<sqlite3, Close> connection_;
};

} // namespace desktop
