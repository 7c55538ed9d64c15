// The files shipped with the game, opened by relative path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The whole file; nothing, and logged by name, when it is missing.
    std::optional<std::string> read(std::string_view path);
};

Resources& resources();

} // namespace engine
