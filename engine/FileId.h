// Which file a name stands for: a file keeps its device and number under any name, and whatever
// another program puts at the name has others.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace engine {

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
    bool operator<(const FileId& other) const
    {
        return device != other.device ? device < other.device : inode < other.inode;
    }
};

// The file at `path`, or with `followsLinks` the one that its link leads to; nothing where there is
// none.
std::optional<FileId> idOf(const std::string& path, bool followsLinks = false);

} // namespace engine
