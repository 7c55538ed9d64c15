// The rewarded videos behind the shop's free gems and free gold.
#pragma once

#include "Classes/Service.h"

#include <functional>
#include <string_view>

class OruFyber : public Service<OruFyber> {
public:
    // The activity's own number; only a video watched to its end earns the reward.
    enum RESULT : int { RESULT_WATCHED = 0, RESULT_ABORTED = 1 };
    using Callback = std::function<void(RESULT)>;

    static void Initialize(std::string_view appId, std::string_view securityToken);
    static void ShowRewardVideo(Callback callback);
    // The activity's answer; it goes to the callback of the latest request.
    static void CBReceiveRewardVideo(RESULT result);

private:
    Callback rewardCallback;
};
