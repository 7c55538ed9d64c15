// Files that not even root may change, as `chattr +i` makes them.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Makes files that not even root may change, or changes them back. False where that can't be had.
inline bool setImmutable(const std::vector<std::string>& files, bool isImmutable)
{
    return std::ranges::all_of(files, [isImmutable](const std::string& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        close(descriptor);
        return done;
    });
}

// Whether a file made immutable can't be written any more through a descriptor that was opened
// before, as on a disk; in memory it can.
inline bool freezingStopsWrites(const std::string& folder)
{
    const std::string probe = folder + "/probe";
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool isFrozen = setImmutable({probe}, true);
    const bool stops = isFrozen && write(descriptor, "x", 1) < 0;
    setImmutable({probe}, false);
    close(descriptor);
    std::filesystem::remove(probe);
    return stops;
}
