// The files shipped with the game, opened by relative path. A file that is asked for and is not
// there is logged once and kept on record, so that tools can fail on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The first of the folders that has a file supplies it.
    explicit Resources(std::vector<std::string> folders);

    // The full path of a file; nothing, and reported, when it is missing.
    std::optional<std::string> locate(std::string_view path);
    // The whole file; nothing, and reported, when it is missing.
    std::optional<std::string> read(std::string_view path);

    // Also for a file that is there but can't be used.
    void reportMissing(std::string_view path);
    // Each path once, in the order first reported.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    std::vector<std::string> folders_;
    std::vector<std::string> missing_;
};

Resources& resources();

} // namespace engine
