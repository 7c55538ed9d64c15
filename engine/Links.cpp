#include "engine/Links.h"

#include <sys/stat.h>

#include <cerrno>

namespace engine {

std::optional<std::string> brokenLink(const std::filesystem::path& given)
{
    // "folder/" names what the link leads to, not the link.
    const auto path = given.has_filename() ? given : given.parent_path();
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
        stat(path.c_str(), &status) == 0)
        return std::nullopt;
    if (errno == ELOOP)
        return "it is a link in a loop";
    if (errno != ENOENT)
        return std::nullopt;
    std::error_code unread;
    return "it is a link to " + std::filesystem::read_symlink(path, unread).string() +
           ", which is not there";
}

} // namespace engine
