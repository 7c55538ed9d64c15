// Full-screen and banner ads. This edition of the game shows none.
#pragma once

#include "Classes/Service.h"

#include <functional>

class OruAds : public Service<OruAds> {
public:
    enum RESULT : int { RESULT_CLOSED = 0 }; // the activity's own number
    using Callback = std::function<void(RESULT)>;

    // Full-screen ads. Of the requests that are not forced, every other one is skipped and answered
    // at once; the turn is kept across launches.
    static void ReadyFullAds();
    static void ShowFullAds(Callback callback, bool forced);
    static void CBReceiveAds(RESULT result);

    // The banner.
    static void ShowAdsTop(bool top);
    static void RemoveAds(bool remove);
    static int GetFrameSize();  // the screen's height in pixels
    static int GetBannerSize(); // the banner's height in design points

private:
    Callback adCallback;
};
