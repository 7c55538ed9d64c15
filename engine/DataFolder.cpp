/*
 * Makes the data folder if needed and holds an exclusive lock on it for as long as the object
 * lives.
 */
#include "engine/DataFolder.h"

#include "engine/Links.h"
#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace engine {

DataFolder::DataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path))
{
    const std::string unusable = "cannot use the data folder " + path_.string();
    // A folder would be made where the link leads, as on a drive that is not mounted.
    if (const auto broken = brokenLink(path_))
        throw std::runtime_error(unusable + ": " + *broken);
    if (const int error = makePrivateFolders(path_))
        throw std::system_error(error, std::generic_category(), unusable);

    // `O_CLOEXEC` keeps the descriptor out of programs that the game starts, which could otherwise
    // hold the lock after the game ends.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(), unusable);

    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when a constructor throws, so the descriptor is closed here.
        close(descriptor_);
        throw std::runtime_error(unusable + ": it is in use by another instance");
    }
}

DataFolder::~DataFolder()
{
    // Closing the descriptor also releases the lock.
    close(descriptor_);
}

} // namespace engine
