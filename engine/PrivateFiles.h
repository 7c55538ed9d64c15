// What the game makes on the player's behalf is his alone, as the XDG rules ask of the folders that
// a program makes for its user: folders 0700, files 0600. What an older build made, at the
// system's default, is made his alone at the start.
#pragma once

#include <filesystem>

namespace engine {

// Makes the folder, and those above it that are missing. Returns the system's error of the first
// that can't be made, or 0; one that is there is left to whoever opens it to judge.
int makePrivateFolders(const std::filesystem::path& folder);

// Makes an empty file where nothing is, neither a file nor a link, for whoever writes it next,
// who also tells why it can't be made.
void makePrivateFile(const std::filesystem::path& file);

enum class Made { File, Folder };

// Takes from the group and from others what they may do with a file or folder of the player's, of
// the kind that the game made by that name: one of the other kind is his own. Neither a link nor a
// file that has another name too is changed: what it leads to, or that other name, may be shared
// on purpose. Nothing is told, as the game plays all the same.
void keepPrivate(const std::filesystem::path& path, Made made);

} // namespace engine
