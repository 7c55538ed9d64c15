// Usage tracking. This edition of the game sends none.
#pragma once

#include "Classes/Service.h"

#include <string_view>

class OruAnalytics : public Service<OruAnalytics> {
public:
    // Also sends a first, empty event.
    static void SetTrackerId(std::string_view id);
    static void SendTracking(std::string_view category, std::string_view action,
                             std::string_view label, int value);
};
