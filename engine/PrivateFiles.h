// What the game makes on the player's behalf is his alone, as the XDG rules ask of the folders that
// a program makes for its user: folders 0700, files 0600. What is there already keeps its mode.
#pragma once

#include <filesystem>

namespace engine {

// Makes the folder, and those above it that are missing. Returns the system's error of the first
// that can't be made, or 0; one that is there is left to whoever opens it to judge.
int makePrivateFolders(const std::filesystem::path& folder);

// Makes an empty file where nothing is, neither a file nor a link, for whoever writes it next,
// who also tells why it can't be made.
void makePrivateFile(const std::filesystem::path& file);

} // namespace engine
