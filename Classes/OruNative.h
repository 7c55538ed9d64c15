// Facts about the device, and the things that it does for the game outside the game's screen.
#pragma once

#include "Classes/Service.h"

#include <string>
#include <string_view>

class OruNative : public Service<OruNative> {
public:
    // The versions are "0", and the others empty, when the activity can't tell.
    static std::string GetGameVersion();
    static std::string GetOSVersion();
    static std::string GetDeviceModel();
    static std::string GetEmailAdress();

    static void OpenUrl(std::string_view url);
    // The activity knows its own store page, so the link is not passed on.
    static void ShowUpdateAlert(std::string_view link);
    static void SendEmail(std::string_view text);
    static void SetLocalAlarm();
};
