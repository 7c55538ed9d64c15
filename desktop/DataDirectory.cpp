#include "desktop/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

// By the XDG rules, a path that is not absolute counts as unset.
const char* absolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

std::string defaultDataDirectory()
{
    if (const char* dataHome = absolutePathIn("XDG_DATA_HOME"))
        return std::string(dataHome) + "/rokuzane";
    if (const char* home = absolutePathIn("HOME"))
        return std::string(home) + "/.local/share/rokuzane";
    throw std::runtime_error("there is no home folder to keep the save in; give --data-dir");
}

} // namespace desktop
