// The player's data folder, held for one instance of the game at a time. The system lets go of the
// lock when the process dies, so it is never stale.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // Creates the folder if need be. Throws std::runtime_error when it can't be had.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

} // namespace engine
