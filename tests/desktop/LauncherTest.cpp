#include "engine/DataFolder.h"
#include "tests/support/Connection.h"
#include "tests/support/Files.h"
#include "tests/support/Immutable.h"
#include "tests/support/SmallDisk.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/Saves.h"
#include "tools/playtest/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

using playtest::builtProgram;
using playtest::eventually;
using playtest::Process;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using Words = std::vector<std::string>;

Words operator+(Words words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The real program, in a home of its own.
class LauncherTest : public testing::Test {
protected:
    // SDL unloads the D-Bus library without having it free its tables.
    LauncherTest() { writeFile(home / "known-leaks", "leak:libdbus-1.so\n"); }

    Process launch(const Words& options = {}, const Words& environment = {},
                   const std::string& program = builtProgram("rokuzane"),
                   const Words& asUser = {}) const
    {
        return Process(
            asUser +
            Words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                  "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path(), kNoSessionBus,
                  "LSAN_OPTIONS=print_suppressions=0:suppressions=" + home / "known-leaks"} +
            environment + Words{program} + options);
    }
    // Where no session bus is named, as on this machine, SDL has D-Bus start one on the display,
    // in a child forked from the game's threads. Under the address sanitizer that child may hang
    // for good on a lock that another thread held at the fork, and the game with it, before its
    // window opens. A player's desktop names its bus; here it is one that is never there.
    static constexpr char kNoSessionBus[] = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";

    // Root may read and write any file, so a test that runs as root plays as nobody, in a data
    // folder handed over to him.
    Words asOrdinaryPlayer() const
    {
        if (geteuid() != 0)
            return {};
        std::filesystem::permissions(home.path(), std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_exec);
        EXPECT_EQ(chown(dataDir.c_str(), kNobody, kNobody), 0);
        return {"setpriv", "--reuid=" + std::to_string(kNobody),
                "--regid=" + std::to_string(kNobody), "--clear-groups"};
    }
    static constexpr uid_t kNobody = 65534;

    void expectRefusal(const Words& options, const std::string& reason,
                       const std::string& program = builtProgram("rokuzane"),
                       const Words& environment = {}) const
    {
        Process game = launch(options, environment, program);
        EXPECT_GT(game.wait(), 0) << reason;
        EXPECT_THAT(game.errors(), StartsWith("rokuzane: "));
        EXPECT_THAT(game.errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }

    playtest::TemporaryFolder home;
    const std::string dataDir = home / "rokuzane";
    const std::string saveFile = dataDir + "/save.db";
};

TEST_F(LauncherTest, AnswersHelpAndVersionWithoutADisplay)
{
    Process help = launch({"--help"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir DIR"));

    Process version = launch({"--version"});
    EXPECT_EQ(version.wait(), 0);
    EXPECT_THAT(version.output(), testing::MatchesRegex("rokuzane [0-9.]+\n"));
}

TEST_F(LauncherTest, BadInputGetsOneClearLine)
{
    writeFile(home / "broken.json", "{\"gameServer\": ");
    mkfifo((home / "pipe.json").c_str(), S_IRUSR | S_IWUSR);
    writeFile(home / "huge.json", "{}");
    std::filesystem::resize_file(home / "huge.json", 64 << 20); // taking no room on the disk
    expectRefusal({"--fullscreen"}, "--fullscreen");
    expectRefusal({"--data-dir"}, "--data-dir");
    expectRefusal({"--settings", home / "absent.json"}, "absent.json: it does not exist");
    expectRefusal({"--settings", home / "broken.json"}, "broken.json");
    expectRefusal({"--settings", home / "pipe.json"}, "pipe.json: it is not a regular file");
    expectRefusal({"--settings", "/dev/zero"}, "/dev/zero: it is not a regular file");
    expectRefusal({"--settings", home / "huge.json"}, "huge.json: it is larger than 1 MiB");
    expectRefusal({"--data-dir", home / "broken.json"}, "cannot use the data folder");
    expectRefusal({}, "no display");

    const engine::DataFolder otherInstance(dataDir);
    expectRefusal({}, "in use by another instance");
}

TEST_F(LauncherTest, WithoutTheGameBesideItTheLauncherSaysSo)
{
    std::filesystem::create_directory(home / "bin");
    std::filesystem::copy_file(builtProgram("rokuzane"), home / "bin/rokuzane");
    expectRefusal({"--version"}, "cannot load the game: ", home / "bin/rokuzane");
}

TEST_F(LauncherTest, ASaveThatCannotBeReadIsNeverPlayedOver)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    writeFile(home / "key.json", R"({"cipherKey": "another0key0of0thirty0two0chars0"})");
    expectRefusal({"--settings", home / "key.json"}, "key");
    EXPECT_EQ(playtest::Driver({.dataDir = dataDir}).get("k_ab"), "12345");

    writeFile(saveFile, "scribbles all over the save");
    expectRefusal({}, "cannot read the save");
    EXPECT_EQ(readFile(saveFile), "scribbles all over the save");
}

TEST_F(LauncherTest, ASaveThatItsPlayerMayNotWriteOrReadIsRefusedAndLeftAlone)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const Words player = asOrdinaryPlayer();
    const std::string save = readFile(saveFile);
    const std::string unwritable = "rokuzane: cannot keep the save in " + dataDir +
                                   ": the save cannot be written; the save was left as it is\n";
    const std::string unreadable = "rokuzane: cannot read the save " + saveFile +
                                   " (reading it is not permitted); it was left as it is\n";
    struct Case {
        std::string file;
        mode_t mode;
        bool isAnotherUsers;
        const std::string& message;
    };
    const auto unreadableBeside = [this](const std::string& name) {
        return "rokuzane: cannot read the save " + saveFile + " (reading " + name +
               " beside it is not permitted); it was left as it is\n";
    };
    const std::string unreadableLog = unreadableBeside("save.db-wal");
    const std::string unreadableIndex = unreadableBeside("save.db-shm");
    // The log beside the save, as a start that played such a save used to leave it.
    const std::string log = saveFile + "-wal";
    const std::string index = saveFile + "-shm";
    for (const Case& fault :
         {Case{saveFile, 0444, false, unwritable}, Case{saveFile, 0644, true, unwritable},
          Case{saveFile, 0000, false, unreadable}, Case{saveFile, 0200, false, unreadable},
          Case{log, 0444, false, unwritable}, Case{log, 0000, false, unreadableLog},
          Case{index, 0000, false, unreadableIndex}}) {
        if (fault.isAnotherUsers && player.empty())
            continue; // only root can give a file away
        if (fault.file != saveFile)
            writeFile(fault.file, "");
        if (!player.empty()) {
            ASSERT_EQ(chown(fault.file.c_str(), fault.isAnotherUsers ? 0 : kNobody, 0), 0);
        }
        ASSERT_EQ(chmod(fault.file.c_str(), fault.mode), 0);
        const std::set<std::string> names = namesIn(dataDir);

        Process game = launch({}, {}, builtProgram("rokuzane"), player);
        EXPECT_EQ(game.wait(), 1) << fault.file << ' ' << fault.mode;
        EXPECT_EQ(game.errors(), fault.message) << fault.file << ' ' << fault.mode;
        EXPECT_EQ(namesIn(dataDir), names) << fault.file << ' ' << fault.mode;
        chmod(fault.file.c_str(), 0600);
        EXPECT_TRUE(readFile(saveFile) == save) << fault.file << ' ' << fault.mode;
    }
    if (player.empty())
        GTEST_SKIP() << "a save of another user's takes root to make";
}

// It is the player's all the same, so it is not replaced by another, nor waited for as a pipe is.
TEST_F(LauncherTest, APlayerIdThatCannotBeReadIsRefusedAndLeftAlone)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::string idFile = dataDir + "/player-id";
    const std::string id = "local0123456789abcdef\n";
    writeFile(idFile, id);
    const Words player = asOrdinaryPlayer();
    const uid_t owner = geteuid() == 0 ? kNobody : -1;
    for (const std::string& name : namesIn(dataDir))
        ASSERT_EQ(chown((dataDir + "/" + name).c_str(), owner, -1), 0);
    const std::set<std::string> names = namesIn(dataDir);
    const std::string save = readFile(saveFile);
    const std::string unmounted = home / "unmounted/player-id";
    struct Case {
        std::string what;
        std::function<void()> make;
        std::string reason;
        bool isAnotherUsers = false;
    };
    const Case cases[] = {
        {"his own that he may not read", [&] { chmod(idFile.c_str(), 0000); },
         "reading it is not permitted"},
        {"another user's",
         [&] {
             chown(idFile.c_str(), 0, 0);
             chmod(idFile.c_str(), 0600);
         },
         "reading it is not permitted", true},
        {"a pipe",
         [&] {
             std::filesystem::remove(idFile);
             mkfifo(idFile.c_str(), 0600);
             chown(idFile.c_str(), owner, -1);
         },
         "it is not a regular file"},
        {"a link to nothing",
         [&] {
             std::filesystem::remove(idFile);
             std::filesystem::create_symlink(unmounted, idFile);
         },
         "it is a link to " + unmounted + ", which is not there"},
    };
    for (const Case& fault : cases) {
        if (fault.isAnotherUsers && player.empty())
            continue; // only root can give a file away
        fault.make();
        struct stat before {};
        ASSERT_EQ(lstat(idFile.c_str(), &before), 0);

        Process game = launch({}, {}, builtProgram("rokuzane"), player);
        EXPECT_EQ(game.wait(), 1) << fault.what;
        EXPECT_EQ(game.errors(), "rokuzane: cannot read the player's id from " + idFile + ": " +
                                     fault.reason + '\n');
        EXPECT_EQ(namesIn(dataDir), names) << fault.what;
        struct stat after {};
        ASSERT_EQ(lstat(idFile.c_str(), &after), 0);
        EXPECT_EQ(std::tie(after.st_ino, after.st_mode, after.st_uid),
                  std::tie(before.st_ino, before.st_mode, before.st_uid))
            << fault.what;
        if (S_ISREG(before.st_mode)) {
            chmod(idFile.c_str(), 0600);
            EXPECT_EQ(readFile(idFile), id);
        }
        EXPECT_TRUE(readFile(saveFile) == save);
        std::filesystem::remove(idFile);
        writeFile(idFile, id);
        chown(idFile.c_str(), owner, -1);
    }
    if (player.empty())
        GTEST_SKIP() << "an id of another user's takes root to make";
}

TEST_F(LauncherTest, AStartWithoutADisplayLeavesTheDataFolderAsItFoundIt)
{
    expectRefusal({}, "no display");
    EXPECT_FALSE(std::filesystem::exists(dataDir));

    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::set<std::string> names = namesIn(dataDir);
    const std::string save = readFile(saveFile);
    const std::string id = readFile(dataDir + "/player-id");
    expectRefusal({}, "no display");
    EXPECT_EQ(namesIn(dataDir), names);
    EXPECT_TRUE(readFile(saveFile) == save);
    EXPECT_EQ(readFile(dataDir + "/player-id"), id);

    // A save left whole under the name that it was built by, as by a game killed as it wrote its
    // save anew, is taken up, and kept by a start that fails.
    std::filesystem::rename(saveFile, saveFile + "-anew");
    Process game = launch({});
    EXPECT_GT(game.wait(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("save.db-anew, which is taken up as " + saveFile));
    EXPECT_THAT(game.errors(), HasSubstr("rokuzane: cannot open a window: there is no display"));
    EXPECT_TRUE(readFile(saveFile) == save);
}

// A save, a log or an index that is no file, a log or an index that is another file's too, and a
// data folder that leads nowhere, are named as such, where SQLite would tell a fault of the disk or
// a file that it cannot open.
TEST_F(LauncherTest, WhatIsNoFileIsNamedAndLeftAlone)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::string save = readFile(saveFile);
    const std::string elsewhere = home / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    writeFile(elsewhere + "/file", "");
    const std::string loop = dataDir + "/loop";
    const std::string foldersLink = home / "link";
    const std::string nowhere = home / "nowhere";
    struct Case {
        std::string made; // the link or the pipe
        std::function<void()> make;
        std::string said;
    };
    const auto unreadable = [this](const std::string& reason) {
        return "cannot read the save " + saveFile + " (" + reason + "); it was left as it is";
    };
    const auto link = [](const std::string& target, const std::string& path) {
        return [=] { std::filesystem::create_symlink(target, path); };
    };
    const auto hardLink = [](const std::string& target, const std::string& path) {
        return [=] { std::filesystem::create_hard_link(target, path); };
    };
    const Case cases[] = {
        {saveFile, [this] { mkfifo(saveFile.c_str(), 0600); },
         unreadable("it is not a regular file")},
        {saveFile, link("/dev/null", saveFile),
         unreadable("it is a link to /dev/null, which is not a regular file")},
        {saveFile,
         [&] {
             std::filesystem::create_symlink(loop, saveFile);
             std::filesystem::create_symlink(saveFile, loop);
         },
         unreadable("it is a link in a loop")},
        {saveFile + "-wal", link(elsewhere + "/file", saveFile + "-wal"),
         unreadable("save.db-wal beside it is a link")},
        {saveFile + "-shm", link(elsewhere + "/file", saveFile + "-shm"),
         unreadable("save.db-shm beside it is a link")},
        {saveFile + "-wal", hardLink(elsewhere + "/file", saveFile + "-wal"),
         unreadable("save.db-wal beside it is a hard link")},
        {saveFile + "-shm", hardLink(elsewhere + "/file", saveFile + "-shm"),
         unreadable("save.db-shm beside it is a hard link")},
        {foldersLink, link(nowhere, foldersLink),
         "cannot use the data folder " + foldersLink + ": it is a link to " + nowhere +
             ", which is not there"},
    };
    for (const Case& fault : cases) {
        const bool replacesSave = fault.made == saveFile;
        if (replacesSave)
            std::filesystem::rename(saveFile, home / "save.db");
        fault.make();
        const std::set<std::string> names = namesIn(dataDir);
        struct stat before {};
        ASSERT_EQ(lstat(fault.made.c_str(), &before), 0);

        Process game = launch({"--data-dir", fault.made == foldersLink ? foldersLink : dataDir});
        EXPECT_EQ(game.wait(), 1) << fault.said;
        EXPECT_EQ(game.errors(), "rokuzane: " + fault.said + '\n');
        EXPECT_EQ(namesIn(dataDir), names) << fault.said;
        struct stat after {};
        ASSERT_EQ(lstat(fault.made.c_str(), &after), 0);
        EXPECT_EQ(std::tie(after.st_ino, after.st_mode), std::tie(before.st_ino, before.st_mode))
            << fault.said;
        EXPECT_FALSE(std::filesystem::exists(nowhere));

        std::filesystem::remove(fault.made);
        std::filesystem::remove(loop);
        if (replacesSave)
            std::filesystem::rename(home / "save.db", saveFile);
        EXPECT_TRUE(readFile(saveFile) == save) << fault.said;
    }
}

// Another data folder whose save is a link to the save of a game that runs, of either kind, and
// whether that game found its save or made it.
TEST_F(LauncherTest, ASecondGameOnTheSameSaveIsRefusedHoweverItReachesIt)
{
    const std::string other = home / "other";
    const std::string linked = other + "/save.db";
    using MakeLink = void (*)(const std::filesystem::path&, const std::filesystem::path&);
    for (const MakeLink makeLink :
         {MakeLink{std::filesystem::create_symlink}, MakeLink{std::filesystem::create_hard_link}}) {
        for (const bool isFound : {true, false}) {
            if (isFound)
                playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
            const playtest::Driver first({.dataDir = dataDir});
            std::filesystem::create_directory(other);
            makeLink(saveFile, linked);
            const std::string save = readFile(saveFile);

            expectRefusal({"--data-dir", other},
                          "cannot use the save " + linked + ": it is in use by another instance");
            EXPECT_THAT(namesIn(other), testing::ElementsAre("save.db")) << isFound;
            EXPECT_TRUE(readFile(saveFile) == save) << isFound;
            std::filesystem::remove_all(other);
            std::filesystem::remove_all(dataDir);
        }
    }
}

// A game that was killed leaves writes in the log that the save has not taken in yet, and the
// index of the log. A start that fails leaves all three as it found them, and so the next finds
// what the killed game wrote, though it reached the save through a link from another folder.
TEST_F(LauncherTest, AStartThatFailsLeavesTheSaveItsLogAndItsIndexByteForByte)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::vector<std::string> files{"save.db", "save.db-wal", "save.db-shm"};
    const std::string killed = home / "killed";
    std::filesystem::create_directory(killed);
    {
        Connection game(saveFile);
        game.execute("PRAGMA wal_autocheckpoint = 0");
        game.execute("INSERT OR REPLACE INTO entries VALUES ('late', 1, 42)");
        for (const std::string& name : files)
            std::filesystem::copy_file(dataDir + "/" + name, killed + "/" + name);
    }
    writeFile(home / "key.json", R"({"cipherKey": "another0key0of0thirty0two0chars0"})");
    const std::string linked = home / "linked";
    std::filesystem::create_directory(linked);
    std::filesystem::create_symlink(saveFile, linked + "/save.db");
    struct Case {
        Words options;
        std::string reason;
    };
    for (const Case& fault :
         {Case{{}, "no display"}, Case{{"--settings", home / "key.json"}, "another \"cipherKey\""},
          Case{{"--data-dir", linked}, "no display"}}) {
        for (const std::string& name : files) {
            std::filesystem::copy_file(killed + "/" + name, dataDir + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        expectRefusal(fault.options, fault.reason);
        for (const std::string& name : files) {
            EXPECT_TRUE(readFile(dataDir + "/" + name) == readFile(killed + "/" + name))
                << name << " after " << testing::PrintToString(fault.options);
        }
    }
    EXPECT_THAT(namesIn(linked), testing::ElementsAre("save.db"));
    EXPECT_EQ(playtest::Driver({.dataDir = dataDir}).getPlain("late"), engine::Store::Value(42));
}

TEST_F(LauncherTest, ANearlyFullDiskIsNamedAndLeftAsItWas)
{
    const std::string disk = home / "disk";
    const std::string inDisk = disk + "/rokuzane";
    std::filesystem::create_directory(disk);
    // From a disk too small for a new save to one that holds it, where the start goes on until
    // it finds no display.
    std::set<std::string> said;
    for (int kibibytes = 32; kibibytes <= 64; kibibytes += 4) {
        const SmallDisk smallDisk(disk, kibibytes);
        if (!smallDisk.isMounted())
            GTEST_SKIP() << "a disk of its own can't be mounted here";
        Process game = launch({"--data-dir", inDisk});
        EXPECT_EQ(game.wait(), 1) << kibibytes;
        said.insert(game.errors());
        EXPECT_THAT(namesIn(disk), testing::IsEmpty()) << kibibytes;
    }
    EXPECT_THAT(said, testing::ElementsAre(
                          "rokuzane: cannot keep the save in " + inDisk + ": the disk is full\n",
                          "rokuzane: cannot open a window: there is no display\n"));

    // A save that is only read takes no room, so the start goes on to the player's id.
    const SmallDisk smallDisk(disk);
    playtest::Driver({.dataDir = inDisk}).set("k_ab", "12345");
    Connection(inDisk + "/save.db").execute("PRAGMA journal_mode = DELETE");
    std::filesystem::remove(inDisk + "/player-id");
    const std::string save = readFile(inDisk + "/save.db");
    smallDisk.fill();
    Process game = launch({"--data-dir", inDisk});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_EQ(game.errors(), "rokuzane: cannot write the player's id to " + inDisk +
                                 "/player-id: the disk is full\n");
    EXPECT_THAT(namesIn(inDisk), testing::ElementsAre("save.db"));
    EXPECT_TRUE(readFile(inDisk + "/save.db") == save);
}

// An X server that lets the game connect, and then never says a word.
class SilentDisplay {
public:
    SilentDisplay()
    {
        const int firstPort = 6000; // that of display 0
        for (number_ = 40; number_ < 100; ++number_) {
            sockaddr_in address{.sin_family = AF_INET,
                                .sin_port = htons(firstPort + number_),
                                .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                                .sin_zero = {}};
            if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                break;
        }
        listen(socket_, 1);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;
    ~SilentDisplay()
    {
        close(client_);
        close(socket_);
    }

    std::string variable() const { return "DISPLAY=127.0.0.1:" + std::to_string(number_); }

    bool isConnected()
    {
        if (client_ < 0)
            client_ = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK);
        return client_ >= 0;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client_ = -1;
    int number_ = 0;
};

// The game's libraries that a process has loaded, by their full paths.
std::set<std::string> loadedGameLibraries(const Process& process)
{
    std::set<std::string> libraries;
    std::ifstream maps("/proc/" + std::to_string(process.id()) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/librokuzane") != std::string::npos)
            libraries.insert(line.substr(line.find('/')));
    }
    return libraries;
}

TEST_F(LauncherTest, ACopyOfTheBuildRunsOnItsOwnLibrariesWhateverTheEnvironmentSays)
{
    namespace fs = std::filesystem;
    const fs::path built = fs::path(builtProgram("rokuzane")).parent_path().parent_path();
    const fs::path copy = home / "copy";
    const fs::path elsewhere = home / "elsewhere";
    for (const fs::path& folder : {copy / "bin", copy / "lib", elsewhere})
        fs::create_directories(folder);
    fs::copy_file(built / "bin/rokuzane", copy / "bin/rokuzane");
    for (const char* library : {"librokuzane.so", "librokuzane-desktop.so"})
        fs::copy_file(built / "lib" / library, copy / "lib" / library);
    fs::copy_file(built / "lib/librokuzane.so", elsewhere / "librokuzane.so");

    SilentDisplay display;
    Process game = launch({}, {display.variable(), "LD_LIBRARY_PATH=" + elsewhere.string()},
                          copy / "bin/rokuzane");
    ASSERT_TRUE(eventually([&] { return display.isConnected() || game.hasEnded(); }));
    const fs::path copiedLibraries = fs::canonical(copy / "lib");
    EXPECT_THAT(loadedGameLibraries(game),
                testing::ElementsAre(copiedLibraries / "librokuzane-desktop.so",
                                     copiedLibraries / "librokuzane.so"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST_F(LauncherTest, ASignalBeforeTheGameRunsEndsTheStartAtOnceAndLeavesTheSave)
{
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::string save = readFile(saveFile);
    SilentDisplay display;
    Process game = launch({}, {display.variable()});
    ASSERT_TRUE(eventually([&] { return display.isConnected() || game.hasEnded(); }));

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_TRUE(readFile(saveFile) == save);
}

// Whether the process catches the signal: once the launcher's first line has run.
bool catches(const Process& process, int signal)
{
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

// The launcher sets its handlers before it loads the game's libraries, which takes a while: a
// signal while they load ends the start at once, as one that comes later would.
TEST_F(LauncherTest, ASignalWhileTheGameIsLoadingEndsTheStartAtOnceAndLeavesTheSave)
{
    using namespace std::chrono_literals;
    playtest::Driver({.dataDir = dataDir}).set("k_ab", "12345");
    const std::string save = readFile(saveFile);
    SilentDisplay display;
    // Counted from the moment that the handler stands, not from a guess at how long a loaded
    // machine takes to get there.
    for (const auto moment : {0ms, 6ms, 12ms, 20ms}) {
        Process game = launch({}, {display.variable()});
        ASSERT_TRUE(eventually([&] { return catches(game, SIGTERM) || game.hasEnded(); }, 1ms));
        std::this_thread::sleep_for(moment);

        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << moment.count() << " ms in: " << game.errors();
        EXPECT_TRUE(readFile(saveFile) == save) << moment.count() << " ms in";
    }
}

// The same, on an X server of its own.
class LauncherWindowTest : public LauncherTest {
protected:
    // The id of the game's window, once the game has saved its first frame.
    std::string awaitWindow(Process& game) const
    {
        eventually([&] { return onDisk("version") || game.hasEnded(); });
        return display.gameWindow();
    }

    // A value as the running game has it on disk.
    std::optional<std::string> onDisk(const std::string& key) const
    {
        return inSave(saveFile, key);
    }

    // A value as the running game has it in the save `file`.
    static std::optional<std::string> inSave(const std::string& file, const std::string& key)
    {
        sqlite3* save = nullptr;
        sqlite3_open_v2(file.c_str(), &save, SQLITE_OPEN_READONLY, nullptr);
        const std::string query = "SELECT value FROM entries WHERE key = '" + key + "'";
        const auto keep = [](void* kept, int, char** columns, char**) {
            *static_cast<std::optional<std::string>*>(kept) = columns[0];
            return 0;
        };
        std::optional<std::string> value;
        sqlite3_exec(save, query.c_str(), keep, &value, nullptr);
        sqlite3_close(save);
        return value;
    }

    // The modes of the data folder, of what it holds and of `others`, while the game plays there,
    // once it has saved its first frame: the window shows before the start has made the files the
    // player's, and the format's version, taken out of a save that is there, is saved again only
    // after it. Another program has read the save by then: the game still holds it, so its log
    // stays.
    std::map<std::string, unsigned> modesWhilePlaying(const std::string& folder,
                                                      const Words& others) const
    {
        const std::string save = folder + "/save.db";
        if (std::filesystem::exists(save))
            Connection(save).execute("DELETE FROM entries WHERE key = 'version'");
        Process game = launch({"--data-dir", folder}, {display.variable()});
        EXPECT_TRUE(eventually([&] { return inSave(save, "version") || game.hasEnded(); }));
        Connection(save).execute("SELECT count(*) FROM entries");
        std::map<std::string, unsigned> modes{{folder, modeOf(folder)}};
        for (const std::string& name : namesIn(folder))
            modes[name] = modeOf(folder + "/" + name);
        for (const std::string& path : others)
            modes[path] = modeOf(path);
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        return modes;
    }

    playtest::VirtualDisplay display{{1280, 800}};
};

TEST_F(LauncherWindowTest, ClicksInAResizedWindowTurnTheComicsPages)
{
    const engine::Vec2 nextPage = [] {
        playtest::Driver rehearsal;
        rehearsal.launch();
        rehearsal.wait(2);
        return rehearsal.button("comic").centre;
    }();

    Process game = launch({}, {display.variable()});
    const std::string window = awaitWindow(game);
    ASSERT_NE(window, "") << game.errors();
    EXPECT_THAT(display.xdotool({"getwindowgeometry", window}), HasSubstr("404x720"));

    // Half scale, between black bars of 300 pixels.
    display.xdotool({"windowmove", window, "0", "0", "windowsize", "--sync", window, "975", "667"});
    const std::string x = std::to_string(std::lround(300 + nextPage.x / 2));
    const std::string y = std::to_string(std::lround(667 - nextPage.y / 2));
    EXPECT_TRUE(eventually([&] {
        display.xdotool({"mousemove", "--window", window, x, y, "click", "1"});
        return onDisk("comic") || game.hasEnded();
    }));

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_EQ(playtest::Driver({.dataDir = dataDir}).getPlain("comic"), engine::Store::Value(true));
}

TEST_F(LauncherWindowTest, AClickInTheRunningGameBuysTheWeaponsLastLevels)
{
    const engine::Vec2 buyAllLevels = [this] {
        playtest::Driver rehearsal({.dataDir = dataDir});
        playtest::prepareSave(playtest::Save::Late);
        rehearsal.start();
        EXPECT_EQ(rehearsal.get("k_hi"), "3");
        const auto rows = rehearsal.screen().buttonsNamed("btn_gift_bg.png");
        return std::ranges::max(rows, {}, [](const auto& row) { return row.centre.y; }).centre;
    }();
    const auto levelBefore = onDisk("k_hi");

    Process game = launch({}, {display.variable()});
    ASSERT_TRUE(eventually([&] { return !display.gameWindow().empty(); })) << game.errors();
    EXPECT_TRUE(eventually([&] {
        display.click(buyAllLevels);
        return onDisk("k_hi").value_or(*levelBefore) != levelBefore || game.hasEnded();
    }));

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_EQ(playtest::Driver({.dataDir = dataDir}).get("k_hi"), "5");
}

// A display that no longer answers holds the game in its calls. A signal still ends it within
// seconds, and the save keeps every frame that the game committed.
TEST_F(LauncherWindowTest, ASignalEndsTheGameWithinSecondsWhileItsDisplayDoesNotAnswer)
{
    using namespace std::chrono_literals;
    {
        playtest::Driver rehearsal({.dataDir = dataDir});
        playtest::prepareSave(playtest::Save::Late);
        rehearsal.start(); // past the notice, which would hold the game on the title
    }
    Process game = launch({}, {display.variable()});
    ASSERT_TRUE(eventually([&] { return !display.gameWindow().empty(); })) << game.errors();
    const auto goldAtStart = onDisk("k_ab");
    ASSERT_TRUE(eventually([&] { return onDisk("k_ab") != goldAtStart || game.hasEnded(); }));

    display.freeze();
    // The hero earns several times a second, and no longer once the game waits on the display.
    std::optional<std::string> gold;
    ASSERT_TRUE(eventually([&] {
        gold = onDisk("k_ab");
        std::this_thread::sleep_for(1s);
        return onDisk("k_ab") == gold || game.hasEnded();
    }));
    const auto signalled = std::chrono::steady_clock::now();
    game.signal(SIGTERM);
    while (!game.hasEnded() && std::chrono::steady_clock::now() - signalled < 8s)
        std::this_thread::sleep_for(20ms);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - signalled;
    EXPECT_TRUE(game.hasEnded()) << "still running " << taken.count() << " s after the signal";
    game.signal(SIGKILL);
    EXPECT_EQ(game.wait(), 0) << game.errors();

    EXPECT_EQ(onDisk("k_ab"), gold);
    EXPECT_NE(playtest::Driver({.dataDir = dataDir}).get("k_ab"), std::nullopt);
}

// Quitting in the game while another program holds the save asks first, and plays on until the
// player quits all the same. A program that lets go within the start's wait loses nothing.
TEST_F(LauncherWindowTest, QuittingWhileAnotherProgramHoldsTheSaveAsksFirst)
{
    using namespace std::chrono_literals;
    // The box that tells of the trouble, the quit popup's はい, and the question's button.
    std::vector<engine::Vec2> places;
    {
        playtest::Driver rehearsal({.dataDir = dataDir});
        playtest::prepareSave(playtest::Save::Late);
        rehearsal.start();
        Connection other(saveFile);
        other.execute("BEGIN EXCLUSIVE");
        rehearsal.frame();
        for (const char* button : {"MESSAGE_OK", "QUIT", "QUIT_ANYWAY"}) {
            if (places.size() == 1)
                rehearsal.back();
            places.push_back(rehearsal.button(button).centre);
            rehearsal.tapWithinFrame(places.back());
            rehearsal.frame();
        }
    }
    std::optional<Connection> other;
    std::jthread lettingGo;
    // Held until the test lets go, or for as long as asked.
    const auto quitWhileHeld = [&](Process& game, std::optional<std::chrono::seconds> heldFor) {
        EXPECT_TRUE(eventually([&] { return !display.gameWindow().empty(); })) << game.errors();
        const auto goldAtStart = onDisk("k_ab");
        EXPECT_TRUE(eventually([&] { return onDisk("k_ab") != goldAtStart || game.hasEnded(); }));
        other.emplace(saveFile);
        other->execute("BEGIN EXCLUSIVE");
        if (heldFor) {
            lettingGo = std::jthread([&other, heldFor] {
                std::this_thread::sleep_for(*heldFor);
                other.reset();
            });
        }
        std::this_thread::sleep_for(1s);
        display.click(places[0]);
        display.xdotool({"key", "Escape", "sleep", "0.5"});
        display.click(places[1]);
    };

    Process asked = launch({}, {display.variable()});
    quitWhileHeld(asked, std::nullopt);
    std::this_thread::sleep_for(4s);
    EXPECT_FALSE(asked.hasEnded()) << asked.errors();
    display.click(places[2]);
    EXPECT_EQ(asked.wait(), 1);
    EXPECT_THAT(asked.errors(), HasSubstr("rokuzane: the latest progress could not be saved, as "
                                          "another program is using the save\n"));
    other.reset();

    Process waited = launch({}, {display.variable()});
    quitWhileHeld(waited, 3s);
    EXPECT_EQ(waited.wait(), 0) << waited.errors();
}

// Made immutable alone, the save still lets its log take the game's writes, and only taking the
// log in fails. The game finds that out within seconds, and its end says where the progress is.
TEST_F(LauncherWindowTest, ASaveThatCannotBeChangedWhileItsLogCanEndsSayingWhereTheProgressIs)
{
    {
        playtest::Driver rehearsal({.dataDir = dataDir});
        playtest::prepareSave(playtest::Save::Late);
        rehearsal.start();
    }
    if (!freezingStopsWrites(dataDir))
        GTEST_SKIP() << "an immutable save can't be had here";
    Process game = launch({}, {display.variable()});
    ASSERT_TRUE(eventually([&] { return !display.gameWindow().empty(); })) << game.errors();
    const auto goldAtStart = onDisk("k_ab");
    ASSERT_TRUE(eventually([&] { return onDisk("k_ab") != goldAtStart || game.hasEnded(); }));

    ASSERT_TRUE(setImmutable({saveFile}, true));
    const auto goldFrozen = onDisk("k_ab");
    EXPECT_TRUE(eventually([&] {
        return game.errors().find("cannot write the save") != std::string::npos || game.hasEnded();
    }));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(),
                HasSubstr("rokuzane: the latest progress is kept in " + saveFile +
                          "-wal, as the save beside it cannot take it in now: the save is "
                          "write-protected; the next start takes it in"));
    const auto goldKept = onDisk("k_ab");
    EXPECT_NE(goldKept, goldFrozen);

    ASSERT_TRUE(setImmutable({saveFile}, false));
    EXPECT_NE(playtest::Driver({.dataDir = dataDir}).get("k_ab"), std::nullopt);
    EXPECT_EQ(onDisk("k_ab"), goldKept);
}

// A save taken away in play is written anew, and the game ends as ever. One that another file takes
// the place of is left as it is, and the end's status and last line say where the progress is.
TEST_F(LauncherWindowTest, ASaveTakenAwayOrReplacedInPlayEndsSayingWhereTheProgressIs)
{
    {
        playtest::Driver rehearsal({.dataDir = dataDir});
        playtest::prepareSave(playtest::Save::Late);
        rehearsal.start();
    }
    const std::string kept = dataDir + "/save-kept.db";
    for (const bool isReplaced : {false, true}) {
        Process game = launch({}, {display.variable()});
        ASSERT_TRUE(eventually([&] { return !display.gameWindow().empty(); })) << game.errors();
        const auto goldAtStart = onDisk("k_ab");
        ASSERT_TRUE(eventually([&] { return onDisk("k_ab") != goldAtStart || game.hasEnded(); }));

        std::string untouched;
        if (isReplaced) {
            Connection(home / "other.db").execute("CREATE TABLE entries (key, type, value)");
            std::filesystem::rename(home / "other.db", saveFile);
            untouched = readFile(saveFile);
        } else {
            std::filesystem::remove(saveFile);
        }
        const std::string progress = isReplaced ? kept : saveFile;
        EXPECT_TRUE(eventually([&] {
            return game.errors().find("game's progress") != std::string::npos || game.hasEnded();
        }));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), isReplaced ? 3 : 0) << game.errors();
        if (isReplaced) {
            EXPECT_THAT(game.errors(),
                        testing::EndsWith("\nrokuzane: " + saveFile +
                                          " is another file than this game's save, and was not "
                                          "written over; this game's progress is kept in " +
                                          kept + "\n"));
            EXPECT_TRUE(readFile(saveFile) == untouched);
            EXPECT_FALSE(std::filesystem::exists(saveFile + "-wal"));
        } else {
            EXPECT_THAT(game.errors(), testing::Not(HasSubstr("rokuzane: ")));
        }
        std::filesystem::rename(progress, saveFile);
        EXPECT_NE(onDisk("k_ab"), goldAtStart) << isReplaced;
        EXPECT_EQ(playtest::Driver({.dataDir = dataDir}).get("k_hi"), "3") << isReplaced;
    }
}

// However open the system's default, what a start makes only the player may read.
TEST_F(LauncherWindowTest, WhatAStartMakesIsThePlayersAlone)
{
    umask(022); // as on most systems, where a file made without a mode of its own is read by all
    const std::string above = home / "data";
    const std::string folder = above + "/rokuzane";
    const std::map<std::string, unsigned> made{
        {above, 0700},     {folder, 0700},        {"player-id", 0600},
        {"save.db", 0600}, {"save.db-shm", 0600}, {"save.db-wal", 0600},
    };
    EXPECT_EQ(modesWhilePlaying(folder, {above}), made);
}

// An older build left the data folder and the game's files at the system's default, 0755 and
// 0644, as they were after a crash: a start makes them the player's alone. What is not the game's,
// or is reached through a link, or has another name elsewhere, or is another user's, keeps its
// mode.
TEST_F(LauncherWindowTest, AStartMakesWhatAnOlderBuildLeftThePlayersAlone)
{
    umask(022);
    Process crashed = launch({}, {display.variable()});
    ASSERT_NE(awaitWindow(crashed), "") << crashed.errors();
    crashed.signal(SIGKILL);
    crashed.wait();
    const std::string elsewhere = home / "picture";
    const std::string records = home / "records";
    writeFile(elsewhere, "");
    writeFile(records, "");
    std::filesystem::create_symlink(elsewhere, dataDir + "/capture");
    std::filesystem::create_hard_link(records, dataDir + "/servers.db-journal");
    writeFile(dataDir + "/servers.db", "");
    writeFile(dataDir + "/notes", "");
    for (const std::string& name : namesIn(dataDir))
        std::filesystem::permissions(dataDir + "/" + name, std::filesystem::perms(0644));
    std::filesystem::permissions(dataDir, std::filesystem::perms(0755));
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown((dataDir + "/servers.db").c_str(), kNobody, kNobody), 0);
    }
    const std::map<std::string, unsigned> tightened{
        {dataDir, 0700},
        {"capture", 0777},
        {"notes", 0644},
        {"player-id", 0600},
        {"save.db", 0600},
        {"save.db-shm", 0600},
        {"save.db-wal", 0600},
        {"servers.db", asRoot ? 0644U : 0600U},
        {"servers.db-journal", 0644},
        {elsewhere, 0644},
        {records, 0644},
    };
    EXPECT_EQ(modesWhilePlaying(dataDir, {elsewhere, records}), tightened);

    // Any other folder is the game's where it holds nothing else, and else the player shares it
    // with other things, with another user whose file has the name of one of the game's, or with
    // a folder of his own by such a name, which the game never makes. Only root may give a file
    // to another user.
    const std::vector<int> sharings = asRoot ? std::vector{0, 1, 2, 3} : std::vector{0, 1, 3};
    for (const int sharing : sharings) {
        const bool isShared = sharing != 0;
        const std::string other =
            home / (isShared ? "shared" + std::to_string(sharing) : "another");
        std::filesystem::create_directory(other);
        std::filesystem::copy_file(saveFile, other + "/save.db");
        if (sharing == 1)
            writeFile(other + "/notes", "");
        if (sharing == 2) {
            writeFile(other + "/capture", "");
            ASSERT_EQ(chown((other + "/capture").c_str(), kNobody, kNobody), 0);
        }
        for (const std::string& name : namesIn(other))
            std::filesystem::permissions(other + "/" + name, std::filesystem::perms(0644));
        if (sharing == 3) {
            std::filesystem::create_directory(other + "/capture");
            std::filesystem::permissions(other + "/capture", std::filesystem::perms(0755));
            writeFile(other + "/capture/holiday.png", "");
        }
        std::filesystem::permissions(other, std::filesystem::perms(0755));
        const auto found = modesWhilePlaying(other, {});
        EXPECT_EQ(found.at(other), isShared ? 0755U : 0700U) << other;
        EXPECT_EQ(found.at("save.db"), 0600U) << other;
        if (sharing == 1) {
            EXPECT_EQ(found.at("notes"), 0644U);
        }
        if (sharing == 3) {
            EXPECT_EQ(found.at("capture"), 0755U);
        }
    }

    // The folder is named as the game opens it: "link/" leads where the link does, which keeps its
    // mode, and "x/inner/.." is the folder above where "inner" leads, not "x".
    const std::string linked = home / "linked";
    const std::string far = home / "far";
    std::filesystem::create_directories(far + "/deep");
    std::filesystem::create_directories(home / "x");
    std::filesystem::create_directory(linked);
    std::filesystem::create_directory_symlink(linked, home / "link");
    std::filesystem::create_directory_symlink(far + "/deep", home / "x/inner");
    for (const std::string& copy : {linked + "/save.db", far + "/save.db", home / "x/save.db"}) {
        std::filesystem::copy_file(saveFile, copy);
        std::filesystem::permissions(copy, std::filesystem::perms(0644));
    }
    std::filesystem::permissions(linked, std::filesystem::perms(0755));
    const std::string throughLink = home / "link/";
    const auto followed = modesWhilePlaying(throughLink, {});
    EXPECT_EQ(followed.at(throughLink), 0755U);
    EXPECT_EQ(followed.at("save.db"), 0600U);
    const auto above = modesWhilePlaying(home / "x/inner/..", {home / "x/save.db"});
    EXPECT_EQ(above.at("save.db"), 0600U);
    EXPECT_EQ(above.at(home / "x/save.db"), 0644U);
}

TEST_F(LauncherWindowTest, RunsWithoutAudioAndEndsCleanlyOnAnInterruptWhileMinimised)
{
    Process game = launch({}, {display.variable(), "SDL_AUDIODRIVER=none-such"});
    const std::string window = awaitWindow(game);
    ASSERT_NE(window, "") << game.errors();

    display.xdotool({"windowunmap", "--sync", window, "sleep", "0.2"});
    game.signal(SIGINT);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("runs silent"));
}

// ALSA tells the terminal of each card that it looks for and can't find. Its own configuration here
// asks for a card that no machine has, so ALSA speaks up wherever the test runs.
TEST_F(LauncherWindowTest, AMachineWithoutSoundIsToldInTheGamesOwnLineAlone)
{
    writeFile(home / "alsa.conf", "pcm.!default { type hw card \"none-such\" }\n");
    Process game = launch(
        {}, {display.variable(), "SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + home / "alsa.conf"});
    ASSERT_NE(awaitWindow(game), "") << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("main: creating the application\n"));
    EXPECT_THAT(game.errors(), HasSubstr("\nno audio device, so the game runs silent: ALSA: "));
    EXPECT_THAT(game.errors(), Not(HasSubstr("ALSA lib")));
}

// Each display and machine gets the same picture by the path that costs least, which the log
// names. SDL writes no pixels of a window made on a display's visual of 30 bits: the window is
// made on its visual of 32 bits instead, or drawn by a renderer where it has none. OpenGL in
// software, as beside a graphics device that draws no 3D, costs far more than the game's own
// scaling. On every path a window manager holds the window to its least size.
TEST_F(LauncherTest, EachDisplayShowsThePictureByThePathThatCostsLeastAndKeepsTheLeastSize)
{
    using enum playtest::Visuals;
    struct Machine {
        int depth;
        playtest::Visuals visuals;
        bool graphicsDevice;
        const char* path;
        const char* environment = "SDL_RENDER_DRIVER=";
    };
    const Machine machines[] = {
        {24, WithAlpha, false,
         "the game scales the picture straight into the window's pixels: "
         "there is no graphics device\n"},
        {16, WithAlpha, false, "the game scales the picture into a copy of the window's pixels"},
        {24, WithAlpha, true,
         "the game scales the picture straight into the window's pixels: "
         "OpenGL runs in software here (opengl on llvmpipe"},
        {30, WithAlpha, false,
         "the game scales the picture straight into the window's pixels: "
         "there is no graphics device, and the window is on the display's "
         "visual of 8 bits a colour"},
        {30, OnlyItsDepth, true, "a renderer scales the picture as a GPU does (opengl on llvmpipe"},
        {30, OnlyItsDepth, false, "a renderer scales the picture as a GPU does (opengles2 on",
         "SDL_RENDER_DRIVER=opengles2"},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.path);
        playtest::VirtualDisplay display({1280, 800}, machine.depth, machine.visuals);
        display.manageWindows();
        // Mesa's OpenGL, unloaded as the window goes, leaves blocks behind it that the leak checker
        // can no longer tell as its own; soak window checks this way with the libraries kept.
        Words environment{display.variable(), machine.environment};
        if (machine.graphicsDevice || machine.visuals == OnlyItsDepth)
            environment.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        Process game = launch({}, environment, builtProgram("rokuzane"),
                              machine.graphicsDevice ? Words{builtProgram("with-a-graphics-device")}
                                                     : Words{});
        EXPECT_TRUE(eventually([&] { return !display.isBlank() || game.hasEnded(); }))
            << "the window stayed black";
        // As a player would, once the window manager has framed it: a window made anew for OpenGL
        // may be framed a while after the one before it was.
        std::string window;
        EXPECT_TRUE(eventually([&] {
            window = display.gameWindow();
            return !window.empty() && display.isManaged(window);
        }));
        display.xdotool({"windowsize", "--sync", window, "1", "1"});
        EXPECT_THAT(display.xdotool({"getwindowgeometry", window}), HasSubstr("187x333"));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        const std::string said = game.errors();
        EXPECT_THAT(said, StartsWith(machine.path));
        EXPECT_EQ(said.find("scales the picture", said.find("scales the picture") + 1),
                  std::string::npos)
            << said;
    }
}

// Where SDL gives a window neither pixels nor a renderer, as on a display of 8 bits here, or no
// window at all, as on a visual that the display does not offer, the player is told why in a line,
// and the data folder stays as it was found.
TEST_F(LauncherTest, ADisplayWithNoWayToDrawSaysWhyNot)
{
    struct Display {
        int depth;
        const char* environment;
        const char* why;
    };
    const Display displays[] = {
        {8, "SDL_RENDER_DRIVER=", "cannot show the game on this display"},
        {24, "SDL_VIDEO_X11_WINDOW_VISUALID=0xdead",
         "cannot open a window: the display offers no visual 0xdead, which "
         "SDL_VIDEO_X11_WINDOW_VISUALID asks for\n"},
    };
    for (const Display& display : displays) {
        const playtest::VirtualDisplay virtualDisplay({1280, 800}, display.depth);
        expectRefusal({}, display.why, builtProgram("rokuzane"),
                      {virtualDisplay.variable(), display.environment});
        EXPECT_FALSE(std::filesystem::exists(dataDir)) << display.why;
    }
}

} // namespace
