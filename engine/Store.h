// The key-value store that keeps settings and the save across launches. It is read from memory and
// backed by SQLite. All writes of one frame commit as one transaction, so a killed process loses
// at most that frame and never half of it.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class StoreFile;

// Why the save can't be written, as its player may mend it.
enum class SaveTrouble {
    DiskFull,
    HeldByAnotherProgram,
    ReadOnly, // the save, or its folder
    Unknown,
};

class Store {
public:
    using Value = std::variant<std::string, int, bool>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Without a file the store is forgetful. Throws std::runtime_error when the file can't be read.
    explicit Store(std::unique_ptr<StoreFile> file);
    ~Store();

    // A key that is absent, or holds another type, gives the fallback.
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::optional<Value> find(std::string_view key) const;
    const Values& values() const { return values_; }

    void setText(std::string_view key, std::string text);
    void setInt(std::string_view key, int number);
    void setBool(std::string_view key, bool flag);
    void set(std::string_view key, Value value);

    // The game plays: see StoreFile::share.
    void share();

    // Has this frame's commit synced to disk as well. Flushes in quick succession, as under a held
    // button, share one sync a moment later. Play that asks for none has a sync within seconds all
    // the same, so that a save that no longer takes in its log, or that is gone, is found out.
    void flush();

    // For the engine: the end of a frame, and the last chance before the process may be ended.
    // False when the write failed, or the last sync did; it is then logged, and tried again with
    // the next commit.
    bool commit();
    bool commitAndSync();
    // The same, for a close that the player asks for: another program that holds the save is
    // given as long to let go as at the start.
    bool commitBeforeClose();
    // Why the writes fail, for as long as they do. Nothing of them is lost meanwhile.
    std::optional<SaveTrouble> trouble() const { return trouble_; }
    // The same in a few words, as the player is told it, or in SQLite's where the game has none.
    std::string troubleCause() const;
    // While every write is in the log beside the save and only the save fails to take it in: a
    // process that ends then loses nothing, as the next start reads the log, and takes it in once
    // the save can be written. Meanwhile frames write to the log less and less often, each after
    // twice as long as the last up to five minutes, so that the log stays small; a process that is
    // killed then loses what came after the last of those writes. A close writes everything.
    bool isKeptInLog() const { return trouble_ && changed_.empty(); }
    // Where that log is.
    std::string logPath() const;

    // A save that goes missing in play is written anew at its path, whole, and the game saves on
    // as before. One that another file takes the place of is not written over: the game's progress
    // is kept in a file beside it from then on. Each is found out at a sync, within seconds.
    int timesWrittenAnew() const { return timesWrittenAnew_; }
    // That file, once there is one.
    const std::string& keptIn() const { return keptIn_; }

private:
    template <class T>
    const T* findAs(std::string_view key) const;
    bool writeChanges();
    bool isSyncDue() const;
    bool sync();
    bool noteOutcome(bool succeeded);
    // StoreMoves.cpp: true while the save at the path is the game's.
    bool followSave();
    bool writeAnew();
    bool keepBeside();
    std::unique_ptr<StoreFile> fileWithAll(const std::string& path);
    const StoreFile& failingFile() const;

    std::unique_ptr<StoreFile> file_;
    Values values_;
    std::set<const Values::value_type*> changed_;
    std::chrono::steady_clock::time_point nextSync_;
    std::chrono::steady_clock::time_point lastSync_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextWriteToLog_;
    std::chrono::steady_clock::duration waitForTheLog_;
    bool wantsSync_ = false;
    bool syncFails_ = false;
    std::optional<SaveTrouble> trouble_;
    std::string savePath_;
    std::unique_ptr<StoreFile> failedFile_; // the last that could not be made whole
    std::string keptIn_;
    int timesWrittenAnew_ = 0;
};

Store& store();

} // namespace engine
