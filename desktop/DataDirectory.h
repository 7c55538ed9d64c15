// Where the desktop keeps the player's files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// "rokuzane" in the XDG data folder. Throws std::runtime_error when the user has no such folder.
std::string defaultDataDirectory();

// What the game keeps in the data folder: the save and the servers' records, each with the files
// that SQLite keeps beside it, the player's id and the screen captured for sharing.
std::vector<std::string> gameFiles();

// Makes the game's files in the data folder the player's alone, as an older build left them at
// the system's default, and the folder too where it is the game's: the default one, or one that
// holds nothing else. A folder that the player shares with other things keeps its mode.
void keepGameFilesPrivate(const std::filesystem::path& folder);

} // namespace desktop
