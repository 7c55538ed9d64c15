/*
 * Looks a relative path up in each folder in turn, reads the file found as raw bytes, and records
 * each path that fails once.
 */
#include "engine/Resources.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

Resources::Resources(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::optional<std::string> Resources::locate(std::string_view path)
{
    for (const std::string& folder : folders_) {
        std::string fullPath = folder + '/';
        fullPath += path;
        // With an error code, a folder that can't be reached counts as one without the file
        // instead of throwing.
        if (std::error_code unreachable; std::filesystem::is_regular_file(fullPath, unreachable))
            return fullPath;
    }
    reportMissing(path);
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path)
{
    const auto fullPath = locate(path);
    if (!fullPath)
        return std::nullopt;
    const std::ifstream file(*fullPath, std::ios::binary);
    // A file that was located may still refuse to open, which locate() has not reported.
    if (!file) {
        reportMissing(path);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Resources::reportMissing(std::string_view path)
{
    if (std::ranges::find(missing_, path) == missing_.end())
        log("missing resource: " + missing_.emplace_back(path));
}

} // namespace engine
