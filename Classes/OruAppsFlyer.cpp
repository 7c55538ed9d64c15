/*
 * Hands the start-up keys and purchases to the activity by method name; the price travels as text,
 * and no answer is read.
 */
#include "Classes/OruAppsFlyer.h"

#include "Classes/Activity.h"

void OruAppsFlyer::Initialize(std::string_view devKey, std::string_view appId)
{
    Activity::call("AppsFlyerInitialize", {devKey, appId});
}

void OruAppsFlyer::TrackEventPurchase(std::string_view productId, std::string_view price,
                                      std::string_view currency)
{
    Activity::call("AppsFlyerTrackEventPurchase", {productId, price, currency});
}
