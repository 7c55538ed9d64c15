// The desktop's stand-ins for the phone: while this object lives, the bridge services reach an
// activity and an offer wall written in C++, and a server that is not set is a local one.
#pragma once

#include <filesystem>
#include <memory>

namespace desktop {

class StandIns {
public:
    // Make it after the engine and the settings, and let it go before the engine. What the
    // stand-ins remember is kept in `dataDir`; an empty path keeps nothing.
    //
    // Throws std::runtime_error, with one line for the player, when the save in the engine's store
    // was written under another cipher key: it would read as a new game and be played over.
    explicit StandIns(const std::filesystem::path& dataDir);
    ~StandIns();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace desktop
