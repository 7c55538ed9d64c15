// Where the desktop keeps the player's files.
#pragma once

#include <string>

namespace desktop {

// "rokuzane" in the XDG data folder. Throws std::runtime_error when the user has no such folder.
std::string defaultDataDirectory();

} // namespace desktop
