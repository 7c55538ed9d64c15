#include "engine/Store.h"

#include "engine/Engine.h"
#include "tests/support/Files.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Another program's hold on the save.
class Connection {
public:
    explicit Connection(const std::string& path) { sqlite3_open(path.c_str(), &database_); }
    ~Connection() { sqlite3_close(database_); }

    void execute(const char* sql)
    {
        ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* database_ = nullptr;
};

class StoreTest : public testing::Test {
protected:
    playtest::TemporaryFolder folder;
    const EngineOptions options{.dataDir = folder / "data", .simulated = false};
    const std::string saveFile = folder / "data/save.db";
};

// A small disk of its own, which a test may fill or make read-only. Mounting one takes root.
class SmallDisk {
public:
    explicit SmallDisk(std::string path)
        : path_(std::move(path)), isMounted_(mount("tmpfs", path_.c_str(), "tmpfs", 0, kSize) == 0)
    {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (isMounted_)
            umount2(path_.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return isMounted_; }

    void fill() const
    {
        std::ofstream filler(path_ + "/filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()).flush())
            ;
    }

    void makeReadOnly() const
    {
        ASSERT_EQ(mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kSize), 0);
    }

private:
    static constexpr const char* kSize = "size=256k";

    std::string path_;
    bool isMounted_;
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

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndTriedAgain)
{
    {
        Engine engine(options);
        Connection other(saveFile);
        other.execute("BEGIN IMMEDIATE");
        store().setInt("gems", 7);

        testing::internal::CaptureStderr();
        engine.runFor(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "cannot write the save, and will keep trying: database is locked\n");
        EXPECT_FALSE(engine.close());

        other.execute("ROLLBACK");
        EXPECT_TRUE(engine.close());
    }
    const Engine engine(options);
    EXPECT_EQ(store().getInt("gems"), 7);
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
