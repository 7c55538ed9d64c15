// What the stand-in servers answer, apart from how it travels. Each page takes the fields of a
// request and gives the answer's body, or nothing for a malformed request, which changes nothing.
// For one thread at a time, which need not be the game's.
#pragma once

#include "desktop/Cipher.h"
#include "desktop/ServerDatabase.h"
#include "engine/Clock.h"

#include <stdexcept>

namespace desktop {

class ServerPages {
public:
    using Answer = std::optional<std::string>;

    ServerPages(const std::filesystem::path& dataDir, std::string_view cipherKey,
                const engine::Clock& clock);

    // The request names no player, so it is the game that keeps a code from being used twice.
    Answer coupon(const std::string& sealedCode, const std::string& sealedStamp);

    // `data` is the JSON object that the game posts as "_data".
    Answer save(const std::string& data);
    Answer load(const std::string& player);
    Answer daily(const std::string& data);

private:
    std::string failure(const char* verb, const std::runtime_error& fault) const;

    ServerDatabase database_;
    Cipher cipher_;
    const engine::Clock& clock_;
};

} // namespace desktop
