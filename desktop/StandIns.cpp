#include "desktop/StandIns.h"

#include "Classes/Settings.h"
#include "desktop/DesktopActivity.h"
#include "desktop/DesktopOfferWall.h"
#include "desktop/LocalServers.h"
#include "engine/Store.h"

#include <stdexcept>

namespace desktop {
namespace {

// The player's values are enciphered, all but the hit points of the monster at hand.
bool holdsEncipheredValue(std::string_view key)
{
    return (key.starts_with("k_") || key.starts_with("d_")) && key != "k_wx3";
}

// One value that deciphers proves the key, so a damaged value does not lock the player out.
bool saveIsUnderAnotherKey()
{
    Cipher cipher(Settings::current().cipherKey);
    bool hasSave = false;
    for (const auto& [key, value] : engine::store().values()) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || text->empty() || !holdsEncipheredValue(key))
            continue;
        if (cipher.decrypt(*text))
            return false;
        hasSave = true;
    }
    return hasSave;
}

} // namespace

struct StandIns::Services {
    explicit Services(const std::filesystem::path& dataDir) : activity(dataDir), servers(dataDir) {}

    DesktopActivity activity;
    DesktopOfferWall offerWall;
    LocalServers servers;
};

StandIns::StandIns(const std::filesystem::path& dataDir)
{
    if (saveIsUnderAnotherKey()) {
        throw std::runtime_error("the save in " + dataDir.string() +
                                 " was written under another \"cipherKey\"; give that key in the "
                                 "settings, or choose another data folder");
    }
    services_ = std::make_unique<Services>(dataDir);
    Activity::install(&services_->activity);
    tapjoy::Tapjoy::install(&services_->offerWall);
}

StandIns::~StandIns()
{
    tapjoy::Tapjoy::install(nullptr);
    Activity::install(nullptr);
}

} // namespace desktop
