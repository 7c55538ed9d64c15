// The player's data folder as a start of the game found it. A start that fails before the game
// runs takes away again what it made there, so that it leaves the folder as it was and the next
// start begins afresh, as on a disk that was full or without a display.
#pragma once

#include "engine/FileId.h"

#include <filesystem>
#include <set>
#include <string>

namespace desktop {

class FolderAsFound {
public:
    explicit FolderAsFound(const std::filesystem::path& folder);
    FolderAsFound(const FolderAsFound&) = delete;
    FolderAsFound& operator=(const FolderAsFound&) = delete;
    // Unless kept, takes away the game's files, and the folders, that were not there before. It
    // leaves all to another instance that holds the folder by then.
    ~FolderAsFound();

    // The game runs: what the start made is the game's from now on.
    void keep() { isKept_ = true; }

private:
    void takeAwayWhatIsNew() const;

    std::filesystem::path folder_;
    std::filesystem::path firstMissing_; // the uppermost folder of the path that was not there
    std::set<std::string> found_;        // the game's files that were there
    // Every file that was there, by device and number: one that a start gave a game file's name,
    // as a save left whole under the name that it was built by, was there all the same.
    std::set<engine::FileId> foundFiles_;
    bool isKept_ = false;
};

} // namespace desktop
