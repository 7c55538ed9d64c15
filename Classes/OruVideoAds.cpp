/*
 * Forwards each request to the activity by name and keeps a show request's callback in that
 * network's own instance, where CBReceiveAds finds it. The callback isn't cleared on delivery; it
 * stays until the next show request replaces it.
 */
#include "Classes/OruVideoAds.h"

#include "Classes/Activity.h"

void OruApplovin::initApplovin()
{
    Activity::call("InitApplovin");
}

void OruApplovin::showApplovin(Callback callback)
{
    // Stored before the call, so that an answer arriving during it doesn't reach the previous
    // request's callback.
    getInstance().adCallback = std::move(callback);
    Activity::call("ShowApplovin");
}

void OruUnityAds::StartWithGameId(std::string_view id)
{
    Activity::call("StartWithGameId", {id});
}

bool OruUnityAds::IsUnityAdsAvailable()
{
    return Activity::askBool("IsUnityAdsAvailable", false);
}

void OruUnityAds::ShowUnityAds(Callback callback, std::string_view zone)
{
    getInstance().adCallback = std::move(callback);
    Activity::call("ShowUnityAds", {zone});
}

void OruVungleAds::StartWithAppId(std::string_view id)
{
    Activity::call("StartWithVungleAppId", {id});
}

bool OruVungleAds::IsVungleAdsAvailable()
{
    return Activity::askBool("IsVungleAdsAvailable", false);
}

void OruVungleAds::ShowVungleAds(Callback callback)
{
    getInstance().adCallback = std::move(callback);
    Activity::call("ShowVungleAds");
}
