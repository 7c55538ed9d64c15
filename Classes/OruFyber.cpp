/*
 * Passes rewarded-video requests to the activity. The callback is stored before the call, so an
 * answer arriving during it finds the right one.
 */
#include "Classes/OruFyber.h"

#include "Classes/Activity.h"

void OruFyber::Initialize(std::string_view appId, std::string_view securityToken)
{
    Activity::call("FyberInitialize", {appId, securityToken});
}

void OruFyber::ShowRewardVideo(Callback callback)
{
    getInstance().rewardCallback = std::move(callback);
    Activity::call("FyberShowRewardVideo");
}

void OruFyber::CBReceiveRewardVideo(RESULT result)
{
    deliver(getInstance().rewardCallback, result);
}
