// Three further video networks that the activity knows. This edition of the game uses none of them.
#pragma once

#include "Classes/Service.h"

#include <functional>
#include <string_view>

// A network's answer goes to the callback of its latest request.
template <class Network>
class VideoAdService : public Service<Network> {
public:
    enum RESULT : int {}; // the activity's own number
    using Callback = std::function<void(RESULT)>;

    static void CBReceiveAds(RESULT result)
    {
        Service<Network>::deliver(Network::getInstance().adCallback, result);
    }

protected:
    Callback adCallback;
};

class OruApplovin : public VideoAdService<OruApplovin> {
public:
    static void initApplovin();
    static void showApplovin(Callback callback);
};

class OruUnityAds : public VideoAdService<OruUnityAds> {
public:
    static void StartWithGameId(std::string_view id);
    static bool IsUnityAdsAvailable();
    static void ShowUnityAds(Callback callback, std::string_view zone);
};

class OruVungleAds : public VideoAdService<OruVungleAds> {
public:
    static void StartWithAppId(std::string_view id);
    static bool IsVungleAdsAvailable();
    static void ShowVungleAds(Callback callback);
};
