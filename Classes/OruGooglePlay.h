// The store and the game service: purchases, sign-in, leaderboards, achievements and saved games.
// Each kind of answer has one callback, which stays until the next request of its kind.
#pragma once

#include "Classes/Service.h"
#include "Classes/Settings.h"

#include <functional>
#include <string>
#include <string_view>

class OruGooglePlay : public Service<OruGooglePlay> {
public:
    // The activity's own number; anything but RESULT_PURCHASED means that nothing was bought.
    enum RESULT : int { RESULT_CANCELLED = 0, RESULT_PURCHASED = 1 };

    using PurchaseCallback = std::function<void(RESULT)>;
    using SelectCallback = std::function<void(bool ok, const std::string& data)>;
    using UpdateCallback = std::function<void(bool ok)>;

    // Sign-in.
    static void SetupGooglePlus();
    static void LoginGameCenter();
    static void ReLoginGameCenter();
    static bool IsSignedIn(); // true when the activity can't tell
    static std::string GetGameCenterId();

    // Leaderboards. Scores count only while the player is signed in.
    static void ShowLeaderBoardAll();
    static void ShowLeaderBoard(std::string_view id);
    static void UpdateLeaderBoardScore(std::string_view id, int score);
    static void UpdateLeaderBoardScore(Leaderboard leaderboard, int score);

    // Achievements, likewise. One is unlocked once `value` has reached `goal`; the goal of one that
    // counts steps is the service's business.
    static void ShowAchievements();
    static void UnlockAchievement(std::string_view id, int value, int goal);
    static void UnlockAchievement(Achievement achievement);
    static void UnlockProgressAchievement(std::string_view id, int value, int goal);
    static void IncrementAchievement(std::string_view id, int steps, int goal);
    static void IncrementAchievement(Achievement achievement, int steps = 1);

    // Requests that are answered later.
    static void Purchase(std::string_view productId, PurchaseCallback callback);
    static void SavedGamesSelect(SelectCallback callback);
    static void SavedGamesUpdate(std::string_view data, UpdateCallback callback, bool flag);

    // The activity's answers, in the same order.
    static void CBReceiveAds(RESULT result);
    static void CBSavedGamesLoad(bool ok, const std::string& data);
    static void CBSavedGamesUpdate(bool ok);

private:
    PurchaseCallback purchaseCallback;
    SelectCallback selectCallback;
    UpdateCallback updateCallback;
};
