/*
 * Forwards store and game-service requests to the activity by name. Purchases and saved games are
 * answered later: the request stores its callback, and the matching CB method delivers the answer
 * to it. Scores and achievements are sent only while IsSignedIn() holds, and the enum overloads
 * first look up their id in the current settings.
 */
#include "Classes/OruGooglePlay.h"

#include "Classes/Activity.h"

void OruGooglePlay::SetupGooglePlus()
{
    Activity::call("SetupGooglePlus");
}

void OruGooglePlay::LoginGameCenter()
{
    Activity::call("LoginGooglePlus");
}

void OruGooglePlay::ReLoginGameCenter()
{
    Activity::call("ReLoginGooglePlus");
}

bool OruGooglePlay::IsSignedIn()
{
    // The second argument is the answer when the activity has none, so scores and achievements are
    // still sent then.
    return Activity::askBool("IsSignedIn", true);
}

std::string OruGooglePlay::GetGameCenterId()
{
    return Activity::askText("GetGameCenterId");
}

void OruGooglePlay::ShowLeaderBoardAll()
{
    Activity::call("ShowLeaderBoardAll");
}

void OruGooglePlay::ShowLeaderBoard(std::string_view id)
{
    Activity::call("ShowLeaderBoard", {id});
}

void OruGooglePlay::UpdateLeaderBoardScore(std::string_view id, int score)
{
    if (IsSignedIn())
        Activity::call("UpdateLeaderBoardScore", {id, score});
}

void OruGooglePlay::UpdateLeaderBoardScore(Leaderboard leaderboard, int score)
{
    UpdateLeaderBoardScore(Settings::current().idOf(leaderboard), score);
}

void OruGooglePlay::ShowAchievements()
{
    Activity::call("ShowAchievements");
}

void OruGooglePlay::UnlockAchievement(std::string_view id, int value, int goal)
{
    // With a goal of 10, a value of 9 sends nothing and 10 unlocks. Below the goal, the activity
    // isn't even asked about the sign-in.
    if (value >= goal && IsSignedIn())
        Activity::call("UnlockAchievement", {id});
}

void OruGooglePlay::UnlockAchievement(Achievement achievement)
{
    // 1 of 1 meets the goal at once, which leaves the sign-in as the only condition.
    UnlockAchievement(Settings::current().idOf(achievement), 1, 1);
}

void OruGooglePlay::UnlockProgressAchievement(std::string_view id, int value, int goal)
{
    if (IsSignedIn() && value >= goal)
        Activity::call("UnlockAchievement", {id});
}

void OruGooglePlay::IncrementAchievement(std::string_view id, int steps, int /*goal*/)
{
    if (IsSignedIn())
        Activity::call("IncrementAchievement", {id, steps});
}

void OruGooglePlay::IncrementAchievement(Achievement achievement, int steps)
{
    // The overload with the id ignores its goal, so the 0 has no effect.
    IncrementAchievement(Settings::current().idOf(achievement), steps, 0);
}

void OruGooglePlay::Purchase(std::string_view productId, PurchaseCallback callback)
{
    getInstance().purchaseCallback = std::move(callback);
    Activity::call("Purchase", {productId, Settings::current().storeText});
}

void OruGooglePlay::SavedGamesSelect(SelectCallback callback)
{
    getInstance().selectCallback = std::move(callback);
    Activity::call("SavedGamesSelect");
}

void OruGooglePlay::SavedGamesUpdate(std::string_view data, UpdateCallback callback, bool flag)
{
    getInstance().updateCallback = std::move(callback);
    Activity::call("SavedGamesUpdate", {data, flag});
}

// Answers Purchase(), whatever the name suggests.
void OruGooglePlay::CBReceiveAds(RESULT result)
{
    deliver(getInstance().purchaseCallback, result);
}

void OruGooglePlay::CBSavedGamesLoad(bool ok, const std::string& data)
{
    deliver(getInstance().selectCallback, ok, data);
}

void OruGooglePlay::CBSavedGamesUpdate(bool ok)
{
    deliver(getInstance().updateCallback, ok);
}
