#include "desktop/LocalGameService.h"

#include "Classes/OruAes256.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "desktop/SmallFile.h"
#include "engine/Application.h"
#include "engine/Dialog.h"
#include "engine/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

using namespace engine;

namespace desktop {
namespace {

constexpr std::string_view kSavedGameKey = "standin_saved_game";
constexpr std::size_t kLongestId = 256; // far more than an id takes

struct Board {
    Leaderboard leaderboard;
    std::string_view title;
};

constexpr Board kBoards[] = {
    {Leaderboard::HighestFloor, "最高到達階"},
    {Leaderboard::TotalFloors, "のぼった階の合計"},
};

struct Trophy {
    Achievement achievement;
    std::string_view title;
    int steps = 1;
};

constexpr Trophy kTrophies[] = {
    {Achievement::Floor51WithFirstWeapon, "最初の武器のまま51階へ"},
    {Achievement::Floor100WithoutQuests, "クエストなしで100階へ"},
    {Achievement::Floor300, "300階に到達"},
    {Achievement::Floor500, "500階に到達"},
    {Achievement::Floor700, "700階に到達"},
    {Achievement::Floor1000, "1000階に到達"},
    {Achievement::BossInOneBlow, "100階ごとのボスを一撃で倒す"},
    {Achievement::Revive10Times, "10回転生する", 10},
    {Achievement::Revive20Times, "20回転生する", 20},
    {Achievement::Revive50Times, "50回転生する", 50},
    {Achievement::ReviveAtFloor100, "ちょうど100階で転生する"},
    {Achievement::Quest20WithoutLevelling, "全部Lv.1のままクエスト20へ"},
    {Achievement::Quest1AtLevel300, "最初のクエストをLv.300に"},
    {Achievement::Weapon40, "40番目の武器を手に入れる"},
};

std::string recordKey(std::string_view kind, std::string_view id)
{
    return OruUtils::format("standin_%s_%s", kind, id);
}

std::string scoreKey(std::string_view id)
{
    return recordKey("score", id);
}

std::string stepsKey(std::string_view id)
{
    return recordKey("steps", id);
}

std::string unlockedKey(std::string_view id)
{
    return recordKey("unlocked", id);
}

std::string lineFor(const Trophy& trophy)
{
    const std::string id = Settings::current().idOf(trophy.achievement);
    const int steps = store().getInt(stepsKey(id));
    if (store().getBool(unlockedKey(id)) || steps >= trophy.steps)
        return OruUtils::format("★ %s", trophy.title);
    if (trophy.steps > 1)
        return OruUtils::format("☆ %s (%d/%d)", trophy.title, steps, trophy.steps);
    return OruUtils::format("☆ %s", trophy.title);
}

void appendLine(std::string& text, const std::string& line)
{
    text += text.empty() ? line : '\n' + line;
}

// The system's error of writing a new file with that text in it, or 0. A file of that name, or a
// link, is not written through. Only the player may read it.
int writeNewFile(const std::string& path, std::string_view text)
{
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return errno;
    int error = 0;
    while (!text.empty() && error == 0) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && fsync(descriptor) != 0)
        error = errno;
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// The id is written beside the file and put in its place whole, so that a start cut short
// leaves either no id or the whole of it.
void keepPlayerId(const std::filesystem::path& file, const std::string& id)
{
    const std::string part = file.string() + ".part";
    int error = writeNewFile(part, id + '\n');
    if (error == 0 && rename(part.c_str(), file.c_str()) != 0)
        error = errno;
    if (error == 0)
        return;
    unlink(part.c_str());
    // The part is there still when the start could not take away what a killed one left.
    std::string reason = std::generic_category().message(error);
    if (error == ENOSPC || error == EDQUOT)
        reason = "the disk is full";
    else if (error == EEXIST)
        reason = file.filename().string() + ".part beside it cannot be removed";
    throw std::runtime_error("cannot write the player's id to " + file.string() + ": " + reason);
}

[[noreturn]] void refuseToRead(const std::filesystem::path& file, const std::string& reason)
{
    throw std::runtime_error("cannot read the player's id from " + file.string() + ": " + reason);
}

std::string readingError(int error)
{
    const bool isForbidden = error == EACCES || error == EPERM;
    return isForbidden ? "reading it is not permitted" : std::generic_category().message(error);
}

// The file opened for reading, or -1 when there is none. A pipe would hold the start until someone
// wrote to it, and a link that leads nowhere is the player's id on a drive that is not there for
// now, so neither is read nor replaced; a link to a file is read as the file.
int openPlayerId(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT && lstat(file.c_str(), &status) != 0)
            return -1;
        if (error == ENOENT && S_ISLNK(status.st_mode)) {
            std::error_code unread;
            refuseToRead(file, "it is a link to " +
                                   std::filesystem::read_symlink(file, unread).string() +
                                   ", which is not there");
        }
        refuseToRead(file, readingError(error));
    }
    const int error = fstat(descriptor, &status) != 0 ? errno : 0;
    if (error != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        refuseToRead(file, error != 0 ? readingError(error) : "it is not a regular file");
    }
    return descriptor;
}

// The first word of the file, or nothing when there is no file. An id that is there but can't be
// read is the player's all the same, so it is not replaced.
std::string readPlayerId(const std::filesystem::path& file)
{
    const OpenFile opened(openPlayerId(file));
    if (opened.descriptor < 0)
        return {};
    int error = 0;
    const std::string text = readAtMost(opened, kLongestId, error);
    if (error != 0)
        refuseToRead(file, readingError(error));
    std::string id;
    std::istringstream(text) >> id;
    return id;
}

std::string keptPlayerId(const std::filesystem::path& file)
{
    // What a start that was killed left of a new id.
    unlink((file.string() + ".part").c_str());
    std::string id = readPlayerId(file);
    if (!id.empty())
        return id;
    // Not the engine's chance: two players with the same seed are still two players.
    std::random_device entropy;
    id = OruUtils::format("local%08x%08x", entropy(), entropy());
    keepPlayerId(file, id);
    return id;
}

} // namespace

LocalGameService::LocalGameService(const std::filesystem::path& dataDir)
    : playerId_(dataDir.empty() ? "local" : keptPlayerId(dataDir / kIdFile))
{}

void LocalGameService::submitScore(std::string_view id, int score)
{
    const std::string key = scoreKey(id);
    store().setInt(key, std::max(store().getInt(key), score));
}

void LocalGameService::showLeaderboards(std::string_view id)
{
    std::string text;
    for (const Board& board : kBoards) {
        const std::string boardId = Settings::current().idOf(board.leaderboard);
        if (id.empty() || id == boardId) {
            const int best = store().getInt(scoreKey(boardId));
            appendLine(text, OruUtils::format("%s: %d階", board.title, best));
        }
    }
    showMessageBox(text, "ランキング");
}

void LocalGameService::unlock(std::string_view id)
{
    store().setBool(unlockedKey(id), true);
}

void LocalGameService::addSteps(std::string_view id, int steps)
{
    const std::string key = stepsKey(id);
    store().setInt(key, store().getInt(key) + steps);
}

void LocalGameService::showAchievements()
{
    std::string text;
    for (const Trophy& trophy : kTrophies)
        appendLine(text, lineFor(trophy));
    showMessageBox(text, "実績");
}

void LocalGameService::saveGame(std::string_view data)
{
    store().setText(kSavedGameKey, OruAes256::Encrypt(data));
    post([] { OruGooglePlay::CBSavedGamesUpdate(true); });
}

void LocalGameService::loadGame()
{
    post([data = OruAes256::Decrypt(store().getText(kSavedGameKey))] {
        OruGooglePlay::CBSavedGamesLoad(!data.empty(), data);
    });
}

} // namespace desktop
