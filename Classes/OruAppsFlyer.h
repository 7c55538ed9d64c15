// Install attribution: reports the install and every purchase.
#pragma once

#include "Classes/Service.h"

#include <string_view>

class OruAppsFlyer : public Service<OruAppsFlyer> {
public:
    static void Initialize(std::string_view devKey, std::string_view appId);
    static void TrackEventPurchase(std::string_view productId, std::string_view price,
                                   std::string_view currency);
    // On Android, `Initialize` has reported the launch already.
    static void TrackAppLaunch() {}
};
