#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

} // namespace engine
