// The log, for developers. What the player must know goes into a dialog.
#pragma once

#include <string_view>

namespace engine {

void log(std::string_view line);

} // namespace engine
