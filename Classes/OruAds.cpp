/*
 * Carries ad requests to the activity and the answer back to the caller. ShowFullAds stores the
 * callback, and CBReceiveAds delivers to it whether the ad was shown or skipped, then resumes the
 * music and readies the next ad.
 */
#include "Classes/OruAds.h"

#include "Classes/Activity.h"
#include "Classes/MusicSwitch.h"
#include "engine/Store.h"

namespace {

constexpr std::string_view kCounterKey = "DATA_AD";
constexpr std::string_view kAdUnit;
constexpr std::string_view kAdOptions = "0";
constexpr float kDesignHeight = 1334;

// Counts an unforced request and tells whether it is one to skip.
bool takeTurnToSkip()
{
    // The stored count alternates: 0 skips and stores 1, then 1 shows and stores 0.
    const int adShowCounter = engine::store().getInt(kCounterKey);
    const bool skips = adShowCounter <= 0;
    engine::store().setInt(kCounterKey, skips ? adShowCounter + 1 : 0);
    return skips;
}

} // namespace

void OruAds::ReadyFullAds()
{
    Activity::call("ReadyFullAds", {kAdUnit, kAdOptions});
}

void OruAds::ShowFullAds(Callback callback, bool forced)
{
    // Set first, since a skipped request is answered within this call.
    getInstance().adCallback = std::move(callback);
    if (!forced && takeTurnToSkip()) {
        CBReceiveAds(RESULT_CLOSED);
        return;
    }
    MusicSwitch::pause();
    Activity::call("ShowFullAds");
}

void OruAds::CBReceiveAds(RESULT result)
{
    if (!getInstance().adCallback)
        return;
    deliver(getInstance().adCallback, result);
    MusicSwitch::resume();
    ReadyFullAds();
}

void OruAds::ShowAdsTop(bool top)
{
    Activity::call("ShowAdsTop", {kAdUnit, kAdOptions, top});
}

void OruAds::RemoveAds(bool remove)
{
    Activity::call("RemoveAds", {remove});
}

int OruAds::GetFrameSize()
{
    return Activity::askInt("GetFrameSize", 0);
}

int OruAds::GetBannerSize()
{
    const auto bannerHeight = static_cast<float>(Activity::askInt("GetBannerSize", 0));
    const int frameHeight = GetFrameSize();
    // Zero is also the fallback, and must not reach the division.
    if (frameHeight == 0)
        return 0;
    // Scales pixels to the design height: a 100 pixel banner on a 2668 pixel frame gives 1334 /
    // 2668 * 100 = 50.
    return static_cast<int>(kDesignHeight / static_cast<float>(frameHeight) * bannerHeight);
}
