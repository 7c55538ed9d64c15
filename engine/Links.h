// Links that lead to no file. Opening a path through one would make a new file where it leads, as
// on a drive that is not mounted, or fail with a cause that names nothing the player can find.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Why the link at `path` leads to no file, in words for the player; nothing for a path that is not
// a link, or whose link leads to something.
std::optional<std::string> brokenLink(const std::filesystem::path& path);

} // namespace engine
