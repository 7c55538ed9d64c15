// The activity's methods, answered on the desktop. What would go to a tracking or social service
// becomes a line in the log; the ad services that the game does not use are missing.
#pragma once

#include "Classes/Activity.h"
#include "desktop/Cipher.h"
#include "desktop/LocalGameService.h"

#include <functional>
#include <unordered_map>

namespace desktop {

class DesktopActivity : public Activity {
public:
    explicit DesktopActivity(const std::filesystem::path& dataDir);
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    Result invoke(std::string_view method, Arguments arguments, Result fallback) override;

private:
    void addEnciphering();
    void addDevice();
    void addGameService();
    void addSheets();
    void addLogLines();
    void addCommand(std::string_view method, std::function<void(Arguments)> command);
    Cipher& cipherFor(std::string_view key);

    std::unordered_map<std::string_view, std::function<Result(Arguments)>> methods_;
    Cipher cipher_;
    LocalGameService gameService_;
};

} // namespace desktop
