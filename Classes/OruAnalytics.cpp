/*
 * Forwards the tracker id and events to the activity by method name; the id goes out before the
 * first event.
 */
#include "Classes/OruAnalytics.h"

#include "Classes/Activity.h"

void OruAnalytics::SetTrackerId(std::string_view id)
{
    Activity::call("SetTrackerId", {id});
    SendTracking("empty", "empty", "empty", 1);
}

void OruAnalytics::SendTracking(std::string_view category, std::string_view action,
                                std::string_view label, int value)
{
    Activity::call("SendTracking", {category, action, label, value});
}
