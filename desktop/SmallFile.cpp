/*
 * Closes a descriptor together with its object, and reads in a loop because one read may bring
 * fewer bytes than asked for.
 */
#include "desktop/SmallFile.h"

#include <unistd.h>

#include <cerrno>

namespace desktop {

OpenFile::~OpenFile()
{
    if (descriptor >= 0)
        close(descriptor);
}

std::string readAtMost(const OpenFile& file, std::size_t most, int& error)
{
    error = 0;
    std::string text(most, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t read = ::read(file.descriptor, &text[length], text.size() - length);
        if (read == 0)
            break;
        if (read < 0 && errno != EINTR) {
            error = errno;
            break;
        }
        // An interrupted read gives -1 and adds nothing, so the loop asks again.
        length += read > 0 ? static_cast<std::size_t>(read) : 0;
    }
    text.resize(length);
    return text;
}

} // namespace desktop
