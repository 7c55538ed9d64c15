// The game service of a player who is always signed in: an id of his own in the data folder, and
// records, achievements and a saved game that are kept beside the save in the engine's store.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

class LocalGameService {
public:
    // In the data folder.
    static constexpr std::string_view kIdFile = "player-id";

    // Makes up the id on the first launch. Throws std::runtime_error, with one line for the player,
    // when it can't be kept, and then leaves no part of it, or when the one there can't be read,
    // and then leaves it as it is.
    explicit LocalGameService(const std::filesystem::path& dataDir);

    const std::string& playerId() const { return playerId_; }

    // A leaderboard keeps the best score. An empty id shows them all.
    static void submitScore(std::string_view id, int score);
    static void showLeaderboards(std::string_view id = {});

    static void unlock(std::string_view id);
    static void addSteps(std::string_view id, int steps);
    static void showAchievements();

    // Both answer with the next frame.
    static void saveGame(std::string_view data);
    static void loadGame();

private:
    std::string playerId_;
};

} // namespace desktop
