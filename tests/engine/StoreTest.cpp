#include "engine/Store.h"

#include "engine/Engine.h"
#include "engine/StoreFile.h"
#include "tests/support/Connection.h"
#include "tests/support/Files.h"
#include "tests/support/Immutable.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TinyApplication.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

using namespace engine;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

class StoreTest : public testing::Test {
protected:
    // Puts the engine's store on the time that the test sets.
    void setClock() const
    {
        store().setClock([this] { return now; });
    }

    playtest::TemporaryFolder folder;
    const EngineOptions options{.dataDir = folder / "data", .simulated = false};
    const std::string saveFile = folder / "data/save.db";
    Store::Clock::time_point now = Store::Clock::now();
};

TEST_F(StoreTest, KeepsEachValueWithItsTypeAcrossLaunches)
{
    const Store::Values values{{"text", std::string("勇者'\0;--", 11)},
                               {"digits", "007"},
                               {"empty", ""},
                               {"int", INT_MIN},
                               {"one", 1},
                               {"flag", true}};
    {
        const Engine engine(options);
        store().setInt("flag", 5);
        for (const auto& [key, value] : values)
            store().set(key, value);
    }
    const Engine engine(options);
    EXPECT_EQ(store().values(), values);
    EXPECT_EQ(store().getText("empty", "fallback"), "");
    EXPECT_EQ(store().getInt("digits", -1), -1);
    EXPECT_FALSE(store().getBool("one"));
    EXPECT_EQ(store().getText("absent", "fallback"), "fallback");
}

TEST_F(StoreTest, AKilledProcessKeepsWholeFramesOnly)
{
    const auto dieInMidPurchase = [this] {
        Engine engine(options);
        store().setInt("gems", 100);
        store().setBool("pet", false);
        engine.runFor(0.1);
        store().setInt("gems", 0);
        store().flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieInMidPurchase(), testing::KilledBySignal(SIGKILL), "");

    const Engine engine(options);
    EXPECT_EQ(store().values(), (Store::Values{{"gems", 100}, {"pet", false}}));
}

// Something that keeps the game from writing its save for a while.
struct WriteFault {
    const char* name;
    SaveTrouble trouble;
    std::string dataDir;
    std::function<bool()> begin; // false where the fault can't be had, as without root
    std::function<void()> end;
};

TEST_F(StoreTest, AWriteThatFailsInPlayIsToldOnceWithItsCauseAndLosesNothing)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"data", "disk"})
        std::filesystem::create_directory(folder / name);
    const SmallDisk disk(folder / "disk");
    const std::string onDisk = folder / "data/save.db";
    std::optional<Connection> other;
    const WriteFault faults[] = {
        {"a lock", SaveTrouble::HeldByAnotherProgram, folder / "data",
         [&] {
             other.emplace(onDisk);
             other->execute("BEGIN EXCLUSIVE");
             return true;
         },
         [&] { other.reset(); }},
        {"a full disk", SaveTrouble::DiskFull, folder / "disk",
         [&] {
             disk.fill();
             // More than the save can take in without growing.
             store().setText("notes", std::string(20000, 'x'));
             return disk.isMounted();
         },
         [&] { disk.makeRoom(); }},
        {"an immutable save", SaveTrouble::ReadOnly, folder / "data",
         [&] { return freezingStopsWrites(folder / "data") && setImmutable({onDisk}, true); },
         [&] { setImmutable({onDisk}, false); }},
    };
    std::vector<std::string> skipped;
    for (const WriteFault& fault : faults) {
        const int cause = static_cast<int>(fault.trouble);
        const EngineOptions inFolder{.dataDir = fault.dataDir, .simulated = false};
        std::filesystem::remove(fault.dataDir + "/save.db");
        TinyApplication::Events events;
        {
            Engine engine(inFolder);
            setClock();
            engine.launch(std::make_unique<TinyApplication>(events));
            store().setInt("gems", 1);
            engine.runFor(0.1);
            if (!fault.begin()) {
                skipped.emplace_back(fault.name);
                continue;
            }
            // Half a second of play, through a few syncs.
            testing::internal::CaptureStderr();
            for (int gems = 2; gems <= 30; ++gems) {
                store().setInt("gems", gems);
                store().flush();
                engine.step(1.0f / 60);
                now += std::chrono::milliseconds(20);
            }
            EXPECT_FALSE(engine.close()) << fault.name;
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << fault.name << ": " << said;
            EXPECT_THAT(said, testing::StartsWith("cannot write the save, and will keep trying: "));

            fault.end();
            EXPECT_TRUE(engine.close()) << fault.name;
        }
        EXPECT_EQ(events, (TinyApplication::Events{
                              "launch", "saving fails " + std::to_string(cause), "background"}));
        const Engine engine(inFolder);
        EXPECT_EQ(store().getInt("gems"), 30) << fault.name;
    }
    unsetenv("SDL_AUDIODRIVER");
    if (!skipped.empty())
        GTEST_SKIP() << "faults that can't be had here: " << testing::PrintToString(skipped);
}

// On a full disk the log can't grow, though it can start again from its beginning once the save
// has taken it in, as the save does not grow: in play, and at a start that finds a log that a
// killed game left.
TEST_F(StoreTest, AFullDiskHasTheSaveTakeInItsLogAndWritesOn)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directory(folder / "disk");
    const SmallDisk disk(folder / "disk");
    if (!disk.isMounted())
        GTEST_SKIP() << "a disk of its own can't be mounted here";
    const EngineOptions onDisk{.dataDir = folder / "disk/data", .simulated = false};
    const auto writeAll = [](char letter) {
        for (int i = 0; i < 20; ++i)
            store().setText(std::to_string(i), std::string(1000, letter));
    };
    // Within the seconds between two syncs.
    const auto playUnsynced = [&](Engine& engine) {
        for (char letter = 'a'; letter < 'u'; ++letter) {
            writeAll(letter);
            engine.step(1.0f / 60);
        }
    };
    for (const bool isAtStart : {false, true}) {
        disk.makeRoom();
        std::filesystem::remove_all(folder / "disk/data");
        {
            const Engine engine(onDisk);
            writeAll('-');
        }
        if (isAtStart) {
            EXPECT_EXIT(
                {
                    Engine engine(onDisk);
                    TinyApplication::Events ignored;
                    engine.launch(std::make_unique<TinyApplication>(ignored));
                    playUnsynced(engine);
                    std::raise(SIGKILL);
                },
                testing::KilledBySignal(SIGKILL), "");
        }
        TinyApplication::Events events;
        {
            Engine engine(onDisk);
            engine.launch(std::make_unique<TinyApplication>(events));
            if (!isAtStart)
                playUnsynced(engine);
            disk.fill();
            writeAll('z');
            engine.step(1.0f / 60);
            EXPECT_TRUE(engine.close()) << isAtStart;
        }
        EXPECT_EQ(events, (TinyApplication::Events{"launch", "background"})) << isAtStart;
        disk.makeRoom();
        const Engine engine(onDisk);
        EXPECT_EQ(store().values().size(), 20U);
        EXPECT_TRUE(store().getText("7") == std::string(1000, 'z')) << isAtStart;
    }
    unsetenv("SDL_AUDIODRIVER");
}

// Something that befalls the save while the game plays, as a player who tidies the folder, a sync
// or a cleaning tool, or the disk, may do to it.
struct PlayFault {
    const char* name;
    std::string dataDir;
    std::function<bool()> begin; // false where the fault can't be had, as without root
    TinyApplication::Events told;
    bool isSavedAtClose;
    std::string keptIn; // the file that holds all of the progress once the game has closed
    std::function<void()> end = [] {};
};

// Within a sync or two of the fault, the game has written all that it holds where the player finds
// it, or has said why it can't, and the log of a save that can't take it in stays small.
TEST_F(StoreTest, WhateverBefallsTheSaveInPlayThePlayerIsToldAndTheProgressKept)
{
    using namespace std::chrono_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"data", "disk"})
        std::filesystem::create_directory(folder / name);
    const SmallDisk disk(folder / "disk");
    const std::string data = folder / "data";
    const std::string other = folder / "other.db";
    std::string untouched; // what the game is not to write into
    const auto remove = [&](const std::vector<std::string>& names) {
        return [=] {
            for (const std::string& name : names)
                std::filesystem::remove_all(data + name);
            return true;
        };
    };
    const PlayFault faults[] = {
        {"a removed save", data, remove({"/save.db"}), {"written anew"}, true, "save.db"},
        {"a removed save, log and index",
         data,
         remove({"/save.db", "/save.db-wal", "/save.db-shm"}),
         {"written anew"},
         true,
         "save.db"},
        {"a removed folder", data, remove({""}), {"written anew"}, true, "save.db"},
        {"a renamed save",
         data,
         [&] {
             std::filesystem::rename(saveFile, data + "/save.db.old");
             untouched = readFile(data + "/save.db.old");
             return true;
         },
         {"written anew"},
         true,
         "save.db"},
        {"another save in its place",
         data,
         [&] {
             Connection(other).execute("CREATE TABLE entries (key, type, value)");
             std::filesystem::rename(other, saveFile);
             untouched = readFile(saveFile);
             return true;
         },
         {"kept in " + data + "/save-kept.db"},
         true,
         "save-kept.db"},
        {"a full disk",
         folder / "disk",
         [&] {
             disk.fill();
             return disk.isMounted();
         },
         {},
         true,
         "save.db",
         [&] { disk.makeRoom(); }},
        {"an immutable save",
         data,
         [&] { return freezingStopsWrites(data) && setImmutable({saveFile}, true); },
         {"saving fails 2"},
         false,
         "save.db",
         [&] { setImmutable({saveFile}, false); }},
    };
    std::vector<std::string> skipped;
    for (const PlayFault& fault : faults) {
        std::filesystem::create_directories(data);
        for (const std::string& name : namesIn(data))
            std::filesystem::remove(data + "/" + name);
        std::filesystem::remove(fault.dataDir + "/save.db");
        untouched.clear();
        const EngineOptions inFolder{.dataDir = fault.dataDir, .simulated = false};
        const std::string log = fault.dataDir + "/save.db-wal";
        TinyApplication::Events events;
        int gems = 0;
        std::uintmax_t logAtFirstWord = 0;
        bool isFolderGone = false;
        {
            Engine engine(inFolder);
            setClock();
            engine.launch(std::make_unique<TinyApplication>(events));
            store().setInt("gems", ++gems);
            engine.runFor(0.1);
            if (!fault.begin()) {
                skipped.emplace_back(fault.name);
                continue;
            }
            isFolderGone = !std::filesystem::exists(fault.dataDir);
            std::error_code unsized;
            // A second and a half of play that asks for a sync in every frame.
            testing::internal::CaptureStderr();
            for (const auto begun = now; now - begun < 1500ms; now += 16ms) {
                store().setInt("gems", ++gems);
                store().flush();
                engine.step(1.0f / 60);
                if (events.size() == 2 && logAtFirstWord == 0)
                    logAtFirstWord = std::filesystem::file_size(log, unsized);
            }
            if (!fault.told.empty() && fault.told[0] == "saving fails 2") {
                // Not a write in every frame, but the one as saving began to fail, and one more.
                EXPECT_LE(std::filesystem::file_size(log), logAtFirstWord + 2 * (4096 + 24));
            }
            EXPECT_EQ(engine.close(), fault.isSavedAtClose) << fault.name;
            testing::internal::GetCapturedStderr();
        }
        fault.end();
        TinyApplication::Events told{"launch"};
        told.insert(told.end(), fault.told.begin(), fault.told.end());
        told.emplace_back("background");
        EXPECT_EQ(events, told) << fault.name;
        const std::string kept = fault.dataDir + "/" + fault.keptIn;
        EXPECT_TRUE(std::filesystem::exists(kept)) << fault.name;
        if (!std::filesystem::exists(kept))
            continue;
        EXPECT_EQ(Store(std::make_unique<StoreFile>(kept, false)).getInt("gems"), gems)
            << fault.name;
        if (!untouched.empty()) {
            const std::string left = fault.keptIn == "save.db" ? data + "/save.db.old" : saveFile;
            EXPECT_TRUE(readFile(left) == untouched) << fault.name;
            EXPECT_FALSE(std::filesystem::exists(saveFile + "-wal")) << fault.name;
        }
        EXPECT_EQ(modeOf(kept), 0600U) << fault.name;
        EXPECT_TRUE(!isFolderGone || modeOf(data) == 0700U) << fault.name;
    }
    unsetenv("SDL_AUDIODRIVER");
    if (!skipped.empty())
        GTEST_SKIP() << "faults that can't be had here: " << testing::PrintToString(skipped);
}

// Made immutable alone, the save still lets its log grow, and only the sync that takes the log in
// fails. Play that asks for no sync finds that out within seconds all the same, and a close then
// knows that the log keeps everything.
TEST_F(StoreTest, ASaveThatNoLongerTakesInItsLogIsFoundOutInPlayAndLosesNothing)
{
    using namespace std::chrono_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder / "data");
    if (!freezingStopsWrites(folder / "data"))
        GTEST_SKIP() << "an immutable save can't be had here";
    TinyApplication::Events events;
    int gems = 0;
    {
        Engine engine(options);
        setClock();
        engine.launch(std::make_unique<TinyApplication>(events));
        store().setInt("gems", ++gems);
        engine.runFor(0.1);
        ASSERT_TRUE(setImmutable({saveFile}, true));
        testing::internal::CaptureStderr();
        // The sync comes within seconds of play that asks for none, and no sooner than that.
        for (const auto frozen = now; events.size() == 1 && now - frozen < 8s; now += 20ms) {
            store().setInt("gems", ++gems);
            engine.step(1.0f / 60);
            EXPECT_TRUE(events.size() == 1 || now - frozen >= 4s) << (now - frozen).count();
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("cannot write the save, and will keep trying"));
        EXPECT_TRUE(store().isKeptInLog());
        EXPECT_FALSE(engine.close());
    }
    EXPECT_EQ(events, (TinyApplication::Events{"launch", "saving fails 2", "background"}));
    EXPECT_TRUE(std::filesystem::exists(saveFile + "-wal"));
    ASSERT_TRUE(setImmutable({saveFile}, false));
    const Engine engine(options);
    EXPECT_EQ(store().values(), (Store::Values{{"gems", gems}}));
    unsetenv("SDL_AUDIODRIVER");
}

// Another program that is reading the save as the game starts holds it up a moment, no more.
TEST_F(StoreTest, AStartWaitsForAnotherProgramThatIsReadingTheSave)
{
    std::filesystem::create_directories(folder / "data");
    Connection other(saveFile);
    other.execute("BEGIN");
    other.execute("SELECT count(*) FROM sqlite_schema");
    std::jthread reader([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.execute("COMMIT");
    });
    EXPECT_NO_THROW({
        const Engine engine(options);
        store().setInt("gems", 7);
    });
    reader.join();
    const Engine engine(options);
    EXPECT_EQ(store().values(), (Store::Values{{"gems", 7}}));
}

// One that holds it for longer is named, as the game names it in play.
TEST_F(StoreTest, AStartThatFindsTheSaveHeldSaysThatAnotherProgramUsesIt)
{
    {
        const Engine engine(options);
        store().setInt("gems", 7);
    }
    Connection other(saveFile);
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THAT([this] { Engine{options}; },
                ThrowsMessage<std::runtime_error>(
                    StrEq("cannot read the save " + saveFile +
                          " (another program is using it); it was left as it is")));
}

// A game that was killed while its save was moved away leaves the save's latest writes in the log
// where the save was. The next start neither takes them for a new save's nor throws them away.
TEST_F(StoreTest, AStartThatFindsALogWithoutItsSaveSaysSoAndLeavesIt)
{
    {
        const Engine engine(options);
        store().setInt("gems", 7);
    }
    const std::vector<std::string> files{"save.db", "save.db-wal", "save.db-shm"};
    std::filesystem::create_directory(folder / "killed");
    {
        Connection game(saveFile);
        game.execute("PRAGMA wal_autocheckpoint = 0");
        game.execute("INSERT OR REPLACE INTO entries VALUES ('gems', 1, 8)");
        for (const std::string& name : files)
            std::filesystem::copy_file(folder / "data/" + name, folder / "killed/" + name);
    }
    for (const std::string& name : files) {
        std::filesystem::copy_file(folder / "killed/" + name, folder / "data/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::rename(saveFile, folder / "moved.db");

    EXPECT_THAT([this] { Engine{options}; },
                ThrowsMessage<std::runtime_error>(
                    StrEq("cannot begin a new save at " + saveFile +
                          ": save.db-wal beside it may hold the latest progress of a save that was "
                          "there; put that save back, or take the log away to begin anew")));
    EXPECT_THAT(namesIn(folder / "data"), testing::ElementsAre("save.db-shm", "save.db-wal"));
    EXPECT_TRUE(readFile(saveFile + "-wal") == readFile(folder / "killed/save.db-wal"));
    std::filesystem::rename(folder / "moved.db", saveFile);
    const Engine engine(options);
    EXPECT_EQ(store().getInt("gems"), 8);
}

TEST_F(StoreTest, AWriteThatFailsHalfwayLeavesNothingOfItsFrame)
{
    {
        const Engine engine(options);
        Connection(saveFile).execute(
            "CREATE TRIGGER full BEFORE INSERT ON entries WHEN (SELECT count(*) FROM entries) > 0 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        store().setInt("gems", 0);
        store().setBool("pet", true);
    }
    const Engine engine(options);
    EXPECT_THAT(store().values(), testing::IsEmpty());
}

TEST_F(StoreTest, ASaveThatCannotBeReadIsRefusedAndLeftAlone)
{
    {
        const Engine engine(options);
        for (int i = 0; i < 200; ++i)
            store().setText(std::to_string(i), std::string(100, 'x'));
    }
    const std::string sound = readFile(saveFile);
    Connection(folder / "other.db").execute("CREATE TABLE recipes (name)");

    for (const std::string& bytes :
         {std::string("this was never a database"), sound.substr(0, sound.size() / 2),
          std::string(sound).replace(8192, 64, 64, '\xff'), readFile(folder / "other.db")}) {
        writeFile(saveFile, bytes);
        EXPECT_THAT([this] { Engine{options}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the save")));
        EXPECT_TRUE(readFile(saveFile) == bytes);
        EXPECT_THAT(namesIn(folder / "data"), testing::ElementsAre("save.db"));
    }
}

// As a save on a drive that is not mounted: the mount point may be there or not.
TEST_F(StoreTest, ASaveThatLinksToNothingIsRefusedAndNothingIsMadeForIt)
{
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "drive");
    for (const std::string& target :
         {folder / "drive/rokuzane/save.db", folder / "drive/save.db"}) {
        std::filesystem::remove(saveFile);
        std::filesystem::create_symlink(target, saveFile);
        EXPECT_THAT([this] { Engine{options}; },
                    ThrowsMessage<std::runtime_error>(
                        StrEq("cannot read the save " + saveFile + " (it is a link to " + target +
                              ", which is not there); it was left as it is")));
        EXPECT_EQ(std::filesystem::read_symlink(saveFile), target);
        EXPECT_THAT(namesIn(folder / "data"), testing::ElementsAre("save.db"));
        EXPECT_THAT(namesIn(folder / "drive"), testing::IsEmpty());
    }
}

TEST_F(StoreTest, ASaveThatIsOnlyReadKeepsItsJournalUntilTheFirstWrite)
{
    {
        const Engine engine(options);
        store().setInt("gems", 7);
    }
    Connection(saveFile).execute("PRAGMA journal_mode = DELETE");
    const std::string unlogged = readFile(saveFile);
    {
        const Engine engine(options);
        EXPECT_EQ(store().getInt("gems"), 7);
    }
    EXPECT_TRUE(readFile(saveFile) == unlogged);
    {
        const Engine engine(options);
        store().setInt("gems", 8);
    }
    EXPECT_NE(readFile(saveFile).substr(18, 2), unlogged.substr(18, 2)); // the journal's mark
    const Engine engine(options);
    EXPECT_EQ(store().getInt("gems"), 8);
}

TEST_F(StoreTest, AFullOrReadOnlyDiskIsToldAndNothingIsLeftOfTheAttempt)
{
    struct Case {
        bool hasSave;
        bool isReadOnly;
        const char* reason;
    };
    for (const Case& fault :
         {Case{false, true, "the folder cannot be written"},
          Case{true, true, "the folder cannot be written"}, Case{false, false, "the disk is full"},
          Case{true, false, "the disk is full"}}) {
        std::filesystem::create_directory(folder / "data");
        const SmallDisk disk(folder / "data");
        if (!disk.isMounted())
            GTEST_SKIP() << "a disk of its own can't be mounted here";
        if (fault.hasSave) {
            const Engine engine(options);
            store().setInt("gems", 7);
        }
        fault.isReadOnly ? disk.makeReadOnly() : disk.fill();
        const auto names = namesIn(folder / "data");
        const std::string save = fault.hasSave ? readFile(saveFile) : "";

        EXPECT_THAT([this] { Engine{options}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.reason)));
        EXPECT_EQ(namesIn(folder / "data"), names) << fault.reason;
        EXPECT_TRUE(!fault.hasSave || readFile(saveFile) == save) << fault.reason;
    }
}

} // namespace

// A save taken away where the folder can't be written for a while, as when a player takes it away
// and makes the folder read-only: the game neither crashes at the close nor takes its own log, that
// it can't take away yet, for another save's, and writes the save anew once it can. A log that a
// killed game left beside the name that would keep the progress beside another save is passed by.
TEST_F(StoreTest, ASaveTakenAwayWhereNothingCanBeWrittenForAWhileIsWrittenAnewOnceItCan)
{
    const std::string data = folder / "data";
    for (const bool isFolderGone : {true, false}) {
        std::filesystem::create_directories(data);
        for (const std::string& name : namesIn(data))
            std::filesystem::remove(data + "/" + name);
        {
            Store store(std::make_unique<StoreFile>(saveFile, true));
            store.share();
            store.setInt("gems", 1);
            ASSERT_TRUE(store.commitAndSync());
            const std::string frozen = isFolderGone ? folder.path() : data;
            if (isFolderGone)
                std::filesystem::remove_all(data);
            else
                std::filesystem::remove(saveFile);
            if (!setImmutable({frozen}, true))
                GTEST_SKIP() << "no immutable folders here";
            store.setInt("gems", 2);
            EXPECT_FALSE(store.commitAndSync()) << isFolderGone;
            EXPECT_FALSE(store.commitBeforeClose()) << isFolderGone;
            EXPECT_FALSE(store.commitAndSync()) << isFolderGone;
            setImmutable({frozen}, false);
            EXPECT_TRUE(store.commitAndSync()) << isFolderGone;
            EXPECT_EQ(store.keptIn(), "") << isFolderGone;
        }
        EXPECT_FALSE(std::filesystem::exists(data + "/save-kept.db")) << isFolderGone;
        EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"), 2);
    }

    writeFile(data + "/save-kept.db-wal", std::string(8000, 'x'));
    Store store(std::make_unique<StoreFile>(saveFile, true));
    store.share();
    store.setInt("gems", 3);
    ASSERT_TRUE(store.commitAndSync());
    const std::string other = folder / "other.db";
    Connection(other).execute("CREATE TABLE entries (key, type, value)");
    std::filesystem::rename(other, saveFile);
    store.setInt("gems", 4);
    EXPECT_TRUE(store.commitAndSync());
    EXPECT_EQ(store.keptIn(), data + "/save-kept-2.db");
    EXPECT_EQ(readFile(data + "/save-kept.db-wal"), std::string(8000, 'x'));
}

// No frame runs in the background, where a game is most often ended by the system, so the save is
// still looked after there: one taken away meanwhile is written anew within a sync's seconds.
TEST_F(StoreTest, ASaveTakenAwayWhileTheGameIsInTheBackgroundIsWrittenAnewThere)
{
    using namespace std::chrono_literals;
    TinyApplication::Events events;
    {
        Engine engine(options);
        setClock();
        engine.launch(std::make_unique<TinyApplication>(events));
        store().setInt("gems", 7);
        engine.runFor(0.1);
        engine.enterBackground();
        std::filesystem::remove_all(folder / "data");
        for (const auto begun = now; !std::filesystem::exists(saveFile) && now - begun < 8s;
             now += 50ms)
            engine.rest();
        EXPECT_TRUE(std::filesystem::exists(saveFile));
        EXPECT_THAT(events, testing::Contains("written anew"));
        // As the system ends a game in the background.
        std::filesystem::copy_file(saveFile, folder / "copy.db");
    }
    EXPECT_EQ(Store(std::make_unique<StoreFile>(folder / "copy.db", true)).getInt("gems"), 7);
}

// Writing the save anew where that fails for a while: nothing of the attempts is left, neither a
// file nor a copy beside the save, and none of them is taken for another program's. They come at
// the syncs, not in every frame, the player is told once with the cause, and then that the save is
// written anew as soon as it is.
TEST_F(StoreTest, ASaveWrittenAnewWhereThatFailsForAWhileLeavesNothingOfTheAttempts)
{
    using namespace std::chrono_literals;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder / "disk");
    const SmallDisk disk(folder / "disk");
    struct Case {
        const char* name;
        std::string dataDir;
        SaveTrouble trouble;
        const char* cause;
        std::function<bool()> begin; // false where the fault can't be had, as without root
        std::function<void()> end;
        std::set<std::string> left; // what is in the folder meanwhile
    };
    const std::string onDisk = folder / "disk/data";
    const Case cases[] = {
        {"a full disk",
         onDisk,
         SaveTrouble::DiskFull,
         "the disk is full",
         [&] {
             disk.fill();
             return disk.isMounted();
         },
         [&] { disk.makeRoom(); },
         {"save.db-shm", "save.db-wal"}},
        {"a folder that can't be written",
         folder / "data",
         SaveTrouble::FolderReadOnly,
         "the folder cannot be written",
         [&] { return setImmutable({folder / "data"}, true); },
         [&] { setImmutable({folder / "data"}, false); },
         {"save.db-shm", "save.db-wal"}},
    };
    std::vector<std::string> skipped;
    for (const Case& fault : cases) {
        const EngineOptions inFolder{.dataDir = fault.dataDir, .simulated = false};
        TinyApplication::Events events;
        int gems = 0;
        {
            Engine engine(inFolder);
            setClock();
            engine.launch(std::make_unique<TinyApplication>(events));
            store().setInt("gems", ++gems);
            engine.enterBackground();
            engine.enterForeground();
            std::filesystem::remove(fault.dataDir + "/save.db");
            if (!fault.begin()) {
                skipped.emplace_back(fault.name);
                continue;
            }
            testing::internal::CaptureStderr();
            // A minute of play that asks for a sync in every frame.
            for (const auto begun = now; now - begun < 60s; now += 100ms) {
                store().setInt("gems", ++gems);
                store().flush();
                engine.step(1.0f / 60);
            }
            EXPECT_EQ(namesIn(fault.dataDir), fault.left) << fault.name;
            EXPECT_EQ(store().troubleCause(), fault.cause) << fault.name;
            EXPECT_EQ(store().keptIn(), "") << fault.name;
            // A sync that fails, and then none until the next is due.
            now += 500ms;
            engine.step(1.0f / 60);
            fault.end();
            store().setInt("gems", ++gems);
            engine.step(1.0f / 60);
            EXPECT_FALSE(std::filesystem::exists(fault.dataDir + "/save.db")) << fault.name;
            now += 500ms;
            engine.step(1.0f / 60);
            EXPECT_EQ(namesIn(fault.dataDir),
                      (std::set<std::string>{"save.db", "save.db-shm", "save.db-wal"}))
                << fault.name;
            EXPECT_EQ(store().trouble(), std::nullopt) << fault.name;
            EXPECT_TRUE(engine.close()) << fault.name;
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_THAT(said, HasSubstr("will keep trying: " + std::string(fault.cause)))
                << fault.name;
        }
        const std::string failing = "saving fails " + std::to_string(int(fault.trouble));
        EXPECT_EQ(events, (TinyApplication::Events{"launch", "background", "foreground", failing,
                                                   "written anew", "background"}))
            << fault.name;
        const Engine engine(inFolder);
        EXPECT_EQ(store().getInt("gems"), gems) << fault.name;
    }
    unsetenv("SDL_AUDIODRIVER");
    if (!skipped.empty())
        GTEST_SKIP() << "faults that can't be had here: " << testing::PrintToString(skipped);
}

// Whatever happens at any step of writing the save anew, the path names either nothing or the
// whole save: a game killed at a step leaves the next start the save with all of the progress, or
// else the log of the save that was taken away, which the start refuses to take for a new save's.
// Another program that puts its file at the path at the very moment of the move finds it as it
// left it, and the game keeps its progress beside it.
TEST_F(StoreTest, ASaveWrittenAnewIsWholeOrNotThereAtEachStep)
{
    const std::string data = folder / "data";
    const std::string other = folder / "other.db";
    struct Case {
        const char* name;
        Store::Rewrite step;
        bool isKilled;
        // What the next start finds: the progress, or the log without its save.
        bool isKept;
    };
    const Case cases[] = {
        {"a kill as it is filled", Store::Rewrite::Begun, true, false},
        {"a kill once it is whole", Store::Rewrite::Built, true, false},
        {"a kill once the old log is gone", Store::Rewrite::Cleared, true, true},
        {"a kill once it is at the path", Store::Rewrite::Moved, true, true},
        {"a kill once it is open", Store::Rewrite::Opened, true, true},
        {"a file put at the path as it is moved there", Store::Rewrite::Cleared, false, true},
    };
    for (const Case& step : cases) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::filesystem::remove(other);
        Connection(other).execute("CREATE TABLE entries (key, type, value)");
        Connection(other).execute("INSERT INTO entries VALUES ('owner', 0, 'another')");
        const std::string untouched = readFile(other);
        const auto writeAnew = [&] {
            Store store(std::make_unique<StoreFile>(saveFile, true));
            store.share();
            store.setInt("gems", 1);
            EXPECT_TRUE(store.commitAndSync());
            std::filesystem::remove(saveFile);
            store.setRewriteWatcher([&](Store::Rewrite at) {
                // An index file made on a full disk may have no room behind its mapped pages.
                if (at == Store::Rewrite::Begun) {
                    EXPECT_THAT(namesIn(data), testing::Not(testing::Contains("save.db-anew-shm")));
                }
                if (at != step.step)
                    return;
                if (step.isKilled)
                    std::raise(SIGKILL);
                std::filesystem::rename(other, saveFile);
            });
            store.setInt("gems", 2);
            EXPECT_TRUE(store.commitAndSync()) << step.name;
            return store.takeMoves();
        };
        if (step.isKilled) {
            EXPECT_EXIT(writeAnew(), testing::KilledBySignal(SIGKILL), "") << step.name;
        } else {
            EXPECT_EQ(writeAnew(), (std::vector<SaveMove>{
                                       {SaveMove::Kind::KeptBeside, data + "/save-kept.db"}}));
            EXPECT_TRUE(readFile(saveFile) == untouched);
            EXPECT_FALSE(std::filesystem::exists(saveFile + "-wal"));
            EXPECT_EQ(
                Store(std::make_unique<StoreFile>(data + "/save-kept.db", true)).getInt("gems"), 2);
            continue;
        }
        if (step.isKept) {
            EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"), 2)
                << step.name;
            EXPECT_EQ(modeOf(saveFile), 0600U) << step.name;
        } else {
            EXPECT_THAT([this] { Store(std::make_unique<StoreFile>(saveFile, true)); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("hold the latest progress")))
                << step.name;
            // As the refusal says, the log is taken away: a new save closed whole is the game's,
            // and one that was not is still named, where a new game began beside it.
            std::filesystem::remove(saveFile + "-wal");
            std::filesystem::remove(saveFile + "-shm");
            if (step.step == Store::Rewrite::Built) {
                EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"), 2);
            } else {
                EXPECT_THAT([this] { Store(std::make_unique<StoreFile>(saveFile, true)); },
                            ThrowsMessage<std::runtime_error>(
                                HasSubstr(saveFile + "-anew may hold the latest progress")))
                    << step.name;
            }
        }
    }
}

// Another program that takes the new save away the moment after it is moved to the path has the
// game write it anew there, where the game made an empty file at the path and took it for
// another's.
TEST_F(StoreTest, ASaveTakenAwayOnceItIsMovedToThePathIsWrittenAnewThere)
{
    std::filesystem::create_directories(folder / "data");
    auto store = std::make_optional<Store>(std::make_unique<StoreFile>(saveFile, true),
                                           [this] { return now; });
    store->share();
    store->setInt("gems", 1);
    ASSERT_TRUE(store->commitAndSync());
    std::filesystem::remove(saveFile);
    bool isTakenAway = false;
    store->setRewriteWatcher([&](Store::Rewrite at) {
        // Moved away, not removed, so that no file made at the path meanwhile gets its number.
        if (at == Store::Rewrite::Moved && !std::exchange(isTakenAway, true))
            std::filesystem::rename(saveFile, folder / "taken.db");
    });
    store->setInt("gems", 2);
    store->commitAndSync();
    now += std::chrono::seconds(1);
    EXPECT_TRUE(store->commitAndSync());
    EXPECT_EQ(store->takeMoves(), (std::vector<SaveMove>{{SaveMove::Kind::WrittenAnew, {}}}));
    EXPECT_EQ(store->keptIn(), "");
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(folder / "data/save-kept.db"));
    EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"), 2);
}

// A game killed once the old save's log is gone, as it moves its new save into place, leaves it
// whole under the name that it was built by, which the next start takes up. Where a second whole
// save stands by such a name, either may be another program's, and the start plays neither; a
// link, or a file of another's, by such a name is none of the game's, and is left as it is.
TEST_F(StoreTest, AStartTakesUpTheOneSaveLeftWholeOnTheWayToThePath)
{
    const std::string data = folder / "data";
    const std::string built = saveFile + "-anew";
    const std::string other = folder / "other.db";
    enum class Beside { Nothing, AnIndex, AnotherWholeSave, ALinkInstead };
    for (const Beside beside :
         {Beside::Nothing, Beside::AnIndex, Beside::AnotherWholeSave, Beside::ALinkInstead}) {
        SCOPED_TRACE(int(beside));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        EXPECT_EXIT(
            {
                Store store(std::make_unique<StoreFile>(saveFile, true));
                store.share();
                store.setInt("gems", 1);
                store.commitAndSync();
                if (beside == Beside::AnotherWholeSave) {
                    Connection(built).execute("CREATE TABLE entries (key, type, value)");
                    Connection(built).execute("INSERT INTO entries VALUES ('owner', 0, 'x')");
                }
                std::filesystem::remove(saveFile);
                store.setRewriteWatcher([](Store::Rewrite at) {
                    if (at == Store::Rewrite::Cleared)
                        std::raise(SIGKILL);
                });
                store.setInt("gems", 2);
                store.commitAndSync();
            },
            testing::KilledBySignal(SIGKILL), "");
        if (beside == Beside::AnIndex)
            writeFile(saveFile + "-shm", std::string(32768, '\0'));
        if (beside == Beside::ALinkInstead) {
            std::filesystem::rename(built, other);
            std::filesystem::create_symlink(other, built);
        }
        if (beside == Beside::AnotherWholeSave) {
            EXPECT_THAT([this] { Store(std::make_unique<StoreFile>(saveFile, true)); },
                        ThrowsMessage<std::runtime_error>(
                            HasSubstr(built + " may each hold the latest progress")));
            EXPECT_FALSE(std::filesystem::exists(saveFile));
            continue;
        }
        const bool isTheGames = beside != Beside::ALinkInstead;
        EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"),
                  isTheGames ? 2 : 0);
        EXPECT_EQ(std::filesystem::is_symlink(built), !isTheGames);
    }
}

// A save that is moved away, and back while the game could not write it anew, is still the game's:
// all of the progress goes into it, and nothing is kept beside it.
TEST_F(StoreTest, ASaveMovedAwayAndBackWhileItCouldNotBeWrittenAnewIsStillTheGames)
{
    const std::string data = folder / "data";
    std::filesystem::create_directories(data);
    {
        Store store(std::make_unique<StoreFile>(saveFile, true), [this] { return now; });
        store.share();
        store.setInt("gems", 1);
        ASSERT_TRUE(store.commitAndSync());
        std::filesystem::rename(saveFile, folder / "away.db");
        if (!setImmutable({data}, true))
            GTEST_SKIP() << "no immutable folders here";
        store.setInt("gems", 2);
        EXPECT_FALSE(store.commitAndSync());
        EXPECT_EQ(store.trouble(), SaveTrouble::FolderReadOnly);
        setImmutable({data}, false);
        std::filesystem::rename(folder / "away.db", saveFile);
        EXPECT_TRUE(store.commitAndSync());
        EXPECT_EQ(store.keptIn(), "");
        EXPECT_EQ(store.takeMoves(), (std::vector<SaveMove>{{SaveMove::Kind::WrittenAnew, {}}}));
        EXPECT_THAT(namesIn(data), testing::ElementsAre("save.db", "save.db-shm", "save.db-wal"));
    }
    EXPECT_EQ(Store(std::make_unique<StoreFile>(saveFile, true)).getInt("gems"), 2);
}
