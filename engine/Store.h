// The key-value store that keeps settings and the save across launches. It is read from memory and
// backed by SQLite. All writes of one frame commit as one transaction, so a killed process never
// keeps half of a frame; what it loses is the frames since the last write that went through, which
// while the save is sound is the frame itself (see isKeptInLog for a save that can't take in its
// log).
#pragma once

#include "engine/FileId.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class StoreFile;

// Why the save can't be written, as its player may mend it.
enum class SaveTrouble {
    DiskFull,
    HeldByAnotherProgram,
    ReadOnly, // the save, or a file beside it
    FolderReadOnly,
    Unknown,
};

// What became of the save at its path in play, as the player is to be told once.
struct SaveMove {
    enum class Kind {
        WrittenAnew, // it went missing, and all of the progress is written anew where it was
        KeptBeside,  // another file took its place: the progress is kept in `keptIn` from then on
    };
    Kind kind;
    std::string keptIn;
    bool operator==(const SaveMove&) const = default;
};

class Store {
public:
    using Value = std::variant<std::string, int, bool>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // Without a file the store is forgetful. Throws std::runtime_error when the file can't be read.
    explicit Store(std::unique_ptr<StoreFile> file, Now now = Clock::now);
    ~Store();
    // The time that syncs and the waits between the writes to the log are reckoned in, as a test
    // sets it.
    void setClock(Now now) { now_ = std::move(now); }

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
    // the next commit, or for a save that is to be written anew with the next sync.
    bool commit();
    bool commitAndSync();
    // The same, for a close that the player asks for: another program that holds the save is
    // given as long to let go as at the start.
    bool commitBeforeClose();
    // Why the writes fail, for as long as they do. The store keeps all of them in memory and
    // writes them once it can; what a killed process loses meanwhile is what isKeptInLog says.
    std::optional<SaveTrouble> trouble() const
    {
        return failure_ ? std::optional(failure_->trouble) : std::nullopt;
    }
    // The same in a few words, as the player is told it, with SQLite's where the game has none.
    std::string troubleCause() const;
    // While every write is in the log beside the save and only the save fails to take it in: a
    // process that ends then loses nothing, as the next start reads the log, and takes it in once
    // the save can be written. Meanwhile frames write to the log less and less often, each after
    // twice as long as the last up to five minutes, so that the log stays small; a process that is
    // killed then loses what came after the last of those writes. A close writes everything.
    // Never while the save is to be written anew: all of the progress is in memory alone then.
    bool isKeptInLog() const { return failure_ && changed_.empty() && file_; }
    // Where that log is.
    std::string logPath() const;

    // A save that goes missing in play is written anew at its path, and the game saves on as
    // before. One that another file takes the place of is not written over: the game's progress
    // is kept in a file beside it from then on. Each is found out at a sync, within seconds. The
    // new file is built whole under a name of its own and then given its name by a move that
    // never replaces a file, so that the path only ever names a whole save, and a file that
    // another program puts there meanwhile is found and left as it is. Until that goes through,
    // as on a full disk, it is tried again at each sync, and nothing of the attempts is left.
    // What became of the save since the last call, each once.
    std::vector<SaveMove> takeMoves() { return std::exchange(moves_, {}); }
    // The file beside the save that holds the progress, once another file took the save's place.
    std::string keptIn() const;

    // The steps of writing the save anew, for a test to act at the very moment of each.
    enum class Rewrite {
        Begun,   // a file of the game's own name is made, and is being filled
        Built,   // it is whole, and closed
        Cleared, // the old save's log and index are gone, and the path was free a moment ago
        Moved,   // it has its name
        Opened,  // it is the save, held and open
    };
    void setRewriteWatcher(std::function<void(Rewrite)> watcher) { watcher_ = std::move(watcher); }

private:
    template <class T>
    const T* findAs(std::string_view key) const;
    bool writeChanges();
    bool isSyncDue() const;
    bool sync();
    bool noteOutcome(bool succeeded);

    // Why the last attempt failed, kept when the file that failed is gone.
    struct Failure {
        SaveTrouble trouble = SaveTrouble::Unknown;
        std::string error;
    };
    static Failure failureOf(const StoreFile& file);

    // StoreSaveThatMoves.cpp: where the progress goes, from which the rest is told. While
    // writing, `file_` is open; while waiting, there is none.
    struct WritingToTheSave {};
    struct KeptBeside {
        std::string path;
    };
    // The file that was written into is no longer at its path, and is let go of: the progress is
    // written anew at the next sync that can.
    struct WaitingToWriteAnew {
        std::string wasAt; // where the file was that was let go of
        std::string at;    // where it is written anew, or none yet for a name beside the save
        Failure failure;   // of the last attempt
        // The file that was let go of, which is still the game's should it be moved back, or
        // the one that was moved to `at` and is to be opened there.
        std::optional<FileId> wasHeld;
        // Its log and its index that could not be taken away yet, as in a folder that can't be
        // written for now.
        std::vector<std::pair<std::string, FileId>> leftovers;
    };
    using Place = std::variant<WritingToTheSave, KeptBeside, WaitingToWriteAnew>;

    bool followSave();
    void letGoOfTheFile(std::string at);
    bool writeAnew(WaitingToWriteAnew& waiting);
    bool clearLeftovers(WaitingToWriteAnew& waiting) const;
    std::optional<FileId> build(const std::string& path, Failure& failure);
    bool reopen(WaitingToWriteAnew& waiting);
    // For a file that is to hold all of the progress.
    std::set<const Values::value_type*> allEntries() const;
    void watch(Rewrite step) const;

    std::unique_ptr<StoreFile> file_;
    Place place_;
    Values values_;
    std::set<const Values::value_type*> changed_;
    Now now_;
    Clock::time_point nextSync_;
    Clock::time_point lastSync_;
    Clock::time_point nextWriteToLog_;
    Clock::duration waitForTheLog_;
    bool wantsSync_ = false;
    bool syncFails_ = false;
    std::optional<Failure> failure_; // of the last write or sync, while they fail
    std::string savePath_;           // none for a store that is forgetful
    bool isDurable_;
    std::vector<SaveMove> moves_;
    std::function<void(Rewrite)> watcher_;
};

Store& store();

} // namespace engine
