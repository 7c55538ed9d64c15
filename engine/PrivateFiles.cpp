#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace engine {

int makePrivateFolders(const std::filesystem::path& folder)
{
    if (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT || folder.parent_path() == folder)
        return errno;
    if (const int error = makePrivateFolders(folder.parent_path()))
        return error;
    return mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST ? 0 : errno;
}

void makePrivateFile(const std::filesystem::path& file)
{
    const int made =
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0)
        close(made);
}

// A descriptor that only names the file: closing one of another kind would let go of every lock
// that the process holds on the file, as SQLite's on the save. The change is made through it, to
// what was looked at.
void keepPrivate(const std::filesystem::path& path, Made made)
{
    const int found = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (found < 0)
        return;
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    struct stat status {};
    if (fstat(found, &status) == 0 && status.st_uid == geteuid() &&
        (status.st_mode & kOthers) != 0 &&
        (made == Made::Folder ? S_ISDIR(status.st_mode)
                              : S_ISREG(status.st_mode) && status.st_nlink == 1))
        chmod(("/proc/self/fd/" + std::to_string(found)).c_str(),
              status.st_mode & ~kOthers & 07777);
    close(found);
}

} // namespace engine
