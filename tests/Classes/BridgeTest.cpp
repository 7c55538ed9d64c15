// The rules that the bridge services add on the way to the activity. That each call finds its Java
// method is shown in tests/jni.
#include "Classes/OruAds.h"
#include "Classes/OruAes256.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruNative.h"
#include "Classes/OruShareSNS.h"
#include "Classes/OruTapjoy.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/FakeOfferWall.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

namespace {

// No FakeActivity is made here, so the answers are the services' own defaults. Being signed in
// defaults to true, and the offer wall reports its result before ShowPlacement returns.
TEST(Bridge, WithoutAnActivityEverythingHasADefault)
{
    EXPECT_EQ(OruNative::GetGameVersion(), "0");
    EXPECT_EQ(OruNative::GetOSVersion(), "0");
    EXPECT_EQ(OruNative::GetDeviceModel(), "");
    EXPECT_EQ(OruAes256::Encrypt("12"), "");
    EXPECT_TRUE(OruGooglePlay::IsSignedIn());
    EXPECT_EQ(OruAds::GetBannerSize(), 0);

    std::optional<OruTapjoy::RESULT> result;
    OruTapjoy::ShowPlacement("wall", [&](auto reported) { result = reported; });
    EXPECT_EQ(result, OruTapjoy::RESULT_NOTHING);
}

TEST(Bridge, RecordsCountOnlyWhenEarnedAndSignedIn)
{
    FakeActivity activity;
    // With 0 of 1 reached, the plain form stops before it asks about the sign-in. The progress
    // form below asks first and then sends nothing.
    OruGooglePlay::UnlockAchievement("a", 0, 1);
    EXPECT_THAT(activity.takeCalls(), IsEmpty());
    OruGooglePlay::UnlockProgressAchievement("a", 0, 1);
    EXPECT_THAT(activity.takeCalls(), ElementsAre("IsSignedIn()"));

    const auto report = [] {
        OruGooglePlay::UnlockAchievement(Achievement::Floor300);
        OruGooglePlay::IncrementAchievement("b", 1, 10);
        OruGooglePlay::UpdateLeaderBoardScore(Leaderboard::HighestFloor, 7);
    };
    report();
    // The sign-in is asked again for each record, so a player who signs out between two records
    // stops the second.
    EXPECT_THAT(activity.takeCalls(),
                ElementsAre("IsSignedIn()", "UnlockAchievement(Floor300)", "IsSignedIn()",
                            "IncrementAchievement(b, 1)", "IsSignedIn()",
                            "UpdateLeaderBoardScore(HighestFloor, 7)"));
    activity.answers["IsSignedIn"] = false;
    report();
    // Three copies of the one question: each record asks, and none is sent.
    EXPECT_EQ(activity.takeCalls(), Calls(3, "IsSignedIn()"));
}

TEST(Bridge, AnAnswerGoesToTheLatestCallbackWhichMayReplaceItself)
{
    std::string heard;
    OruGooglePlay::Purchase("first", [&](auto) { heard += "first "; });
    // `name` is read after the callback has replaced itself, so it comes out right only if the
    // running callback is kept alive until it returns.
    OruGooglePlay::Purchase("second", [&heard, name = std::string("the second purchase ")](auto) {
        OruGooglePlay::Purchase("third", [&heard](auto) { heard += "third "; });
        heard += name;
    });
    for (int answers = 0; answers < 3; ++answers)
        OruGooglePlay::CBReceiveAds(OruGooglePlay::RESULT_PURCHASED);
    // The first answer runs the second callback, which installs the third before it adds its own
    // text. The other two answers both run the third, as a callback stays in place after its
    // answer. The first was replaced before any answer came, so it's never heard.
    EXPECT_EQ(heard, "the second purchase third third ");
}

TEST(Bridge, EveryOtherUnforcedAdIsSkipped)
{
    const engine::Engine engine;
    FakeActivity activity;
    int answers = 0;
    const auto request = [&](bool forced) {
        OruAds::ShowFullAds([&](auto) { ++answers; }, forced);
        return activity.takeCalls();
    };
    // The unforced requests here go skipped, shown, skipped. The forced one in between is shown
    // without upsetting that turn.
    EXPECT_THAT(request(false), ElementsAre("ReadyFullAds(, 0)"));
    EXPECT_THAT(request(true), ElementsAre("ShowFullAds()"));
    EXPECT_EQ(engine::store().getInt("DATA_AD"), 1);
    EXPECT_THAT(request(false), ElementsAre("ShowFullAds()"));
    // One request was skipped and two were shown, yet there is one answer: a skipped ad is
    // answered at once, while a shown one waits for a result that this test doesn't send.
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(request(false), ElementsAre("ReadyFullAds(, 0)"));
}

TEST(Bridge, TheBannerIsMeasuredInDesignPoints)
{
    FakeActivity activity;
    activity.answers = {{"GetBannerSize", 150}, {"GetFrameSize", 1920}};
    // The banner takes 150 / 1920 = 0.078125 of the frame, and 104 is that share of the design's
    // length as a whole number. Only the ratio of the two answers counts, not their unit.
    EXPECT_EQ(OruAds::GetBannerSize(), 104);
}

TEST(Bridge, APostWithAPictureEndsAsADraft)
{
    const playtest::TemporaryFolder folder;
    engine::Engine engine({.dataDir = folder.path()});
    FakeActivity activity;
    OruShareSNS::PostTwitterFromLocal({1, 2}, {3, 4}, "text", "link");
    // The post isn't finished when the call returns; the engine has to run before the draft holds
    // its picture.
    engine.runFor(0.1);

    const auto& draft = OruShareSNS::getInstance().draft;
    EXPECT_TRUE(draft.toTwitter);
    EXPECT_THAT(draft.picture, testing::StartsWith("\x89PNG"));
    EXPECT_THAT(activity.takeCalls(), IsEmpty());
}

TEST(OfferWall, ReportsOnceAndGrantsOnlyWhatWasSpent)
{
    using enum FakeOfferWall::Failure;
    // Differs from 0 and 35, so a visit that leaves earnedCurrency alone can be told from one that
    // sets it.
    constexpr int kUntouched = 99;
    struct Visit {
        FakeOfferWall::Failure failure;
        int balance;
        Calls calls;
        int result;
        int earned;
    };
    // A failed request or content shows nothing and sets the earnings to 0, while an empty or
    // unreadable balance leaves them as they were. A failed spending still leaves 35 there with a
    // result of 1, so the earnings count only with a result of 0.
    const Visit visits[] = {
        {None, 35, {"show", "spend 35"}, 0, 35},
        {None, 0, {"show"}, 1, kUntouched},
        {Request, 35, {}, 1, 0},
        {Content, 35, {}, 1, 0},
        {Balance, 35, {"show"}, 1, kUntouched},
        {Spending, 35, {"show", "spend 35"}, 1, 35},
    };
    for (const Visit& visit : visits) {
        // The row's index in the table, which names the failing visit in the test's output.
        SCOPED_TRACE(&visit - visits);
        FakeOfferWall sdk;
        sdk.failure = visit.failure;
        sdk.balance = visit.balance;
        // The instance is shared by all rows, so the marker must be set again for each.
        OruTapjoy::getInstance().earnedCurrency = kUntouched;
        std::vector<int> results;
        OruTapjoy::ShowPlacement("wall", [&](int result) { results.push_back(result); });
        EXPECT_EQ(sdk.calls, visit.calls);
        // Exactly one element, so a callback that ran twice or not at all fails too.
        EXPECT_THAT(results, ElementsAre(visit.result));
        EXPECT_EQ(OruTapjoy::getInstance().earnedCurrency, visit.earned);
    }
}

TEST(OfferWall, TracksPurchasesAndEvents)
{
    FakeOfferWall sdk;
    OruTapjoy::TrackEventPurchase("gem_100", "JPY", 120);
    OruTapjoy::TrackEvent("name");
    OruTapjoy::TrackEvent("name", 5);
    OruTapjoy::TrackEvent("category", "name");
    // The category stands before the slash and is empty in the forms that take a name alone. A
    // value left out is sent as -1 there, but as 0 in the form with a category.
    EXPECT_THAT(sdk.calls, ElementsAre("purchase gem_100 JPY 120", "event /name -1",
                                       "event /name 5", "event category/name 0"));
}

} // namespace
