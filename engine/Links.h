// Links that lead to no file, and paths that are no regular file. Opening a path through a broken
// link would make a new file where it leads, as on a drive that is not mounted, and opening either
// would fail with a cause that names nothing the player can find.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Why the link at `path` leads to no file, in words for the player; nothing for a path that is not
// a link, or whose link leads to something.
std::optional<std::string> brokenLink(const std::filesystem::path& path);
// The same, and why what is at `path`, or where its link leads, is no regular file, as a pipe or a
// device; nothing for a regular file, or where nothing is.
std::optional<std::string> notARegularFile(const std::filesystem::path& path);
// Whether anything stands at `path`, a link that leads nowhere included: links are not followed.
bool isThere(const std::filesystem::path& path);

} // namespace engine
