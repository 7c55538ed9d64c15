#include "engine/Log.h"

#include <iostream>
#include <string>

namespace engine {

void log(std::string_view line)
{
    // One write, so that the lines of two threads never mix.
    std::cerr << std::string(line) + '\n';
}

} // namespace engine
