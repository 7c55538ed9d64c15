// Small files of the player's, read whole: the settings and the player's id. Neither a huge file
// nor an endless device can fill the memory, as no more than asked for is read.
#pragma once

#include <cstddef>
#include <string>

namespace desktop {

// An open file that closes with the object; -1 for none.
struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int descriptor;
};

// At most `most` bytes of what the file brings from where it stands, up to its end. On a fault,
// `error` is the system's error and the text what came before it.
std::string readAtMost(const OpenFile& file, std::size_t most, int& error);

} // namespace desktop
