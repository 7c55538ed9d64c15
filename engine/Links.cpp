/*
 * Sets lstat, which looks at a link itself, beside stat, which follows it, to tell what a path is
 * from what it leads to.
 */
#include "engine/Links.h"

#include "engine/FileId.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace engine {
namespace {

std::string linkTo(const std::filesystem::path& path, std::string_view which)
{
    // With an error code given, a link that cannot be read yields an empty path instead of an
    // exception.
    std::error_code unread;
    return "it is a link to " + std::filesystem::read_symlink(path, unread).string() + ", which " +
           std::string(which);
}

} // namespace

std::optional<std::string> brokenLink(const std::filesystem::path& given)
{
    // "folder/" names what the link leads to, not the link.
    const auto path = given.has_filename() ? given : given.parent_path();
    struct stat status {};
    // Goes on only for a link that stat could not follow. As stat is the last call made, errno
    // below holds its cause.
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
        stat(path.c_str(), &status) == 0)
        return std::nullopt;
    if (errno == ELOOP)
        return "it is a link in a loop";
    // Another cause, such as a folder that may not be searched, does not show that the target is
    // missing.
    if (errno != ENOENT)
        return std::nullopt;
    return linkTo(path, "is not there");
}

std::optional<std::string> notARegularFile(const std::filesystem::path& path)
{
    if (auto broken = brokenLink(path))
        return broken;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return linkTo(path, "is not a regular file");
    return "it is not a regular file";
}

bool isThere(const std::filesystem::path& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::optional<FileId> idOf(const std::string& path, bool followsLinks)
{
    struct stat status {};
    if ((followsLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0)
        return std::nullopt;
    // An inode number is unique only within its device, so the two together identify a file.
    return FileId{status.st_dev, status.st_ino};
}

} // namespace engine
