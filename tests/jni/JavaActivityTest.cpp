// The bridge in a real JVM that checks every JNI call. OruActivity.java is the other side.
#include "jni/JavaActivity.h"

#include "Classes/OruAds.h"
#include "Classes/OruAes256.h"
#include "Classes/OruAnalytics.h"
#include "Classes/OruAppsFlyer.h"
#include "Classes/OruFacebook.h"
#include "Classes/OruFyber.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruLobiJapan.h"
#include "Classes/OruNative.h"
#include "Classes/OruShareSNS.h"
#include "Classes/OruTapjoy.h"
#include "Classes/OruVideoAds.h"
#include "engine/Engine.h"
#include "tests/support/FakeOfferWall.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

using testing::ElementsAre;

// The JVM raises signals of its own accord and frees nothing at exit.
extern "C" const char* __asan_default_options()
{
    // AddressSanitizer calls this function by its name as it starts, so the options hold however
    // the test is launched.
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// All tests share one JVM, and the Java side keeps a record of the calls it gets. TakeCalls hands
// that record over and empties it, so a test reads only what was called since the last take.
class JavaActivityTest : public testing::Test {
protected:
    // A process can have one JVM, once.
    static void SetUpTestSuite()
    {
        // Google Test can set a suite up again in the same process, as when tests are repeated,
        // and a second JNI_CreateJavaVM would fail.
        if (vm)
            return;
        // The options hold bare pointers into these strings, so the array must live until the JVM
        // is created.
        std::string texts[] = {"-Xcheck:jni", "-Xmx32m", "-XX:+UseSerialGC",
                               "-Djava.class.path=" ACTIVITY_CLASS_PATH,
                               "-Drokuzane.library=" GAME_LIBRARY};
        // This option takes a function instead of a text: the JVM then prints its messages through
        // onVmOutput, including the complaints of -Xcheck:jni.
        std::string hook = "vfprintf";
        std::vector<JavaVMOption> options{{hook.data(), reinterpret_cast<void*>(&onVmOutput)}};
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        // JNI_FALSE makes the JVM refuse an option it doesn't know, where JNI_TRUE would let it be
        // dropped silently.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        // The env received here belongs to the creating thread alone, so only code on that thread
        // may use it.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // The class loads the library, and the library installs the activity.
        ASSERT_TRUE(env->FindClass("com/oru/iab/OruActivity"));
    }

    void TearDown() override
    {
        EXPECT_FALSE(env->ExceptionCheck());
        // The exchange sets the count back to zero, so a warning fails the test it came in and not
        // the ones after it.
        EXPECT_EQ(std::exchange(vmWarnings, 0), 0);
    }

    static jint JNICALL onVmOutput(FILE* stream, const char* pattern, va_list values)
    {
        // Whatever the JVM prints through the hook counts, whatever its wording, so an option that
        // makes it chatty would fail the tests.
        ++vmWarnings;
        return std::vfprintf(stream, pattern, values);
    }

    static std::vector<std::string> takeCalls()
    {
        return OruUtils::split(Activity::askText("TakeCalls"), '\n');
    }

    static inline JavaVM* vm = nullptr;
    static inline JNIEnv* env = nullptr;
    static inline int vmWarnings = 0;
};

TEST_F(JavaActivityTest, EveryQuestionFindsItsMethod)
{
    // The expected texts all differ, so a question that reached its neighbour's method would show.
    EXPECT_EQ(OruAes256::URLEncode("a"), "url a");
    EXPECT_EQ(OruAes256::Encrypt("a"), "sealed a 32");
    EXPECT_EQ(OruAes256::Decrypt("a"), "opened a 32");
    EXPECT_EQ(OruNative::GetGameVersion(), "game");
    EXPECT_EQ(OruNative::GetOSVersion(), "system");
    EXPECT_EQ(OruNative::GetDeviceModel(), "model");
    EXPECT_EQ(OruNative::GetEmailAdress(), "mail");
    EXPECT_EQ(OruGooglePlay::GetGameCenterId(), "player");
    EXPECT_TRUE(OruUnityAds::IsUnityAdsAvailable());
    EXPECT_TRUE(OruVungleAds::IsVungleAdsAvailable());
    EXPECT_EQ(OruAds::GetBannerSize(), 200);
}

TEST_F(JavaActivityTest, EveryCommandFindsItsMethod)
{
    // Plain function pointers suffice, as a lambda without captures converts to one; the lambdas
    // supply the arguments. The text beside each is the whole record it leaves, one call to a line
    // in order: UpdateLeaderBoardScore first asks IsSignedIn, then sends "a, -7".
    const std::pair<void (*)(), const char*> commands[] = {
        {[] { OruNative::ShowUpdateAlert("link"); }, "ShowUpdateAlert"},
        {OruNative::SetLocalAlarm, "SetLocalAlarm"},
        {[] { OruNative::SendEmail("a"); }, "SendEmail[a]"},
        {OruFacebook::FacebookInit, "FacebookInit"},
        {OruLobiJapan::OpenLobiCommunity, "OpenLobiCommunity"},
        {[] { OruShareSNS::PostTwitter("picture", "a", "b"); }, "PostTwitter[a, b]"},
        {[] { OruShareSNS::OpenFacebookPage("a"); }, "OpenFacebookPage[a]"},
        {[] { OruShareSNS::PostFacebook("a", "b", "c"); }, "PostFacebook[a, b, c]"},
        {OruGooglePlay::SetupGooglePlus, "SetupGooglePlus"},
        {OruGooglePlay::LoginGameCenter, "LoginGooglePlus"},
        {OruGooglePlay::ReLoginGameCenter, "ReLoginGooglePlus"},
        {OruGooglePlay::ShowLeaderBoardAll, "ShowLeaderBoardAll"},
        {[] { OruGooglePlay::ShowLeaderBoard("a"); }, "ShowLeaderBoard[a]"},
        {[] { OruGooglePlay::UpdateLeaderBoardScore("a", -7); },
         "IsSignedIn\nUpdateLeaderBoardScore[a, -7]"},
        {OruGooglePlay::ShowAchievements, "ShowAchievements"},
        {[] { OruGooglePlay::UnlockProgressAchievement("a", 2, 2); },
         "IsSignedIn\nUnlockAchievement[a]"},
        {[] { OruGooglePlay::IncrementAchievement("a", 1, 10); },
         "IsSignedIn\nIncrementAchievement[a, 1]"},
        {[] { OruFyber::Initialize("a", "b"); }, "FyberInitialize[a, b]"},
        {[] { OruAppsFlyer::Initialize("a", "b"); }, "AppsFlyerInitialize[a, b]"},
        {[] { OruAppsFlyer::TrackEventPurchase("a", "b", "c"); },
         "AppsFlyerTrackEventPurchase[a, b, c]"},
        {[] { OruTapjoy::SetTapjoyGcmSenderId("a"); }, "SetTapjoyGcmSender[a]"},
        {[] { OruAds::ShowAdsTop(true); }, "ShowAdsTop[, 0, true]"},
        {[] { OruAds::RemoveAds(false); }, "RemoveAds[false]"},
        {[] { OruAnalytics::SetTrackerId("a"); },
         "SetTrackerId[a]\nSendTracking[empty, empty, empty, 1]"},
        {OruApplovin::initApplovin, "InitApplovin"},
        {[] { OruUnityAds::StartWithGameId("a"); }, "StartWithGameId[a]"},
        {[] { OruVungleAds::StartWithAppId("a"); }, "StartWithVungleAppId[a]"},
    };
    for (const auto& [command, calls] : commands) {
        command();
        EXPECT_EQ(Activity::askText("TakeCalls"), calls);
    }
}

TEST_F(JavaActivityTest, EveryExportReachesItsCallback)
{
    const engine::Engine engine;
    std::vector<std::string> heard;
    // The inner lambda takes any number and types of arguments, so one helper fits callbacks with
    // a number and those with a number and a text. It holds heard by reference, so heard must
    // outlive the callbacks' use.
    const auto listener = [&heard](const char* pattern) {
        return [&heard, pattern](const auto&... answer) {
            heard.push_back(OruUtils::format(pattern, answer...));
        };
    };
    // This has to stay ahead of ShowRewardVideo below, which hands over a listener.
    Activity::call("FyberShowRewardVideo"); // an answer that nobody has asked for
    OruGooglePlay::Purchase("gem_100", listener("store %d"));
    OruGooglePlay::SavedGamesSelect(listener("load %d %s"));
    OruGooglePlay::SavedGamesUpdate("data", listener("save %d"), true);
    OruFyber::ShowRewardVideo(listener("video %d"));
    OruAds::ShowFullAds(listener("ad %d"), true);
    OruApplovin::showApplovin(listener("applovin %d"));
    OruUnityAds::ShowUnityAds(listener("unity %d"), "zone");
    OruVungleAds::ShowVungleAds(listener("vungle %d"));

    // Nothing waits here, so the answers must have come by now. The single load request is heard
    // twice, the second time with 0 and an empty text, hence the trailing space.
    EXPECT_THAT(heard, ElementsAre("store 1", "load 1 勇者 용사 😀", "load 0 ", "save 1", "video 2",
                                   "ad 3", "applovin 4", "unity 5", "vungle 6"));
    EXPECT_THAT(takeCalls(), ElementsAre("Purchase[gem_100, development]", "SavedGamesUpdate[data]",
                                         "ReadyFullAds[, 0]", "ShowUnityAds[zone]"));
}

TEST_F(JavaActivityTest, TheOfferWallGetsTheFirstActivityBeforeItConnects)
{
    FakeOfferWall sdk;
    OruTapjoy::Connect("key");
    OruTapjoy::GetTapjoyActivity();
    // The fake notes how many contexts it held at the moment of connecting: 1 shows that the
    // activity came first. The second context comes from GetTapjoyActivity, without another
    // connect.
    EXPECT_THAT(sdk.calls, ElementsAre("connect key with 1 contexts"));
    ASSERT_EQ(sdk.contexts.size(), 2U);
    EXPECT_EQ(sdk.contexts[0], sdk.contexts[1]);
    // A local reference would not stay valid beyond its native call or on other threads; the SDK
    // may keep a global one.
    EXPECT_EQ(env->GetObjectRefType(static_cast<jobject>(sdk.contexts[0])), JNIGlobalRefType);
}

TEST_F(JavaActivityTest, AnyCharacterSurvivesBothWays)
{
    // JNI's modified UTF-8 writes 😀 as two surrogates in six bytes, where standard UTF-8 takes
    // four, so characters beyond U+FFFF need a conversion of their own.
    EXPECT_EQ(Activity::askText("CodePoints", {"あ한😀"}), "[3042, d55c, 1f600]");
    // The explicit length keeps the leading zero byte from ending the text. The byte ff can't
    // occur in UTF-8 and arrives as the replacement character fffd.
    EXPECT_EQ(Activity::askText("CodePoints", {std::string_view("\0\xff", 2)}), "[0, fffd]");
    // An empty answer is still an answer and must not be taken for a failure.
    EXPECT_EQ(Activity::askText("Echo", {std::string_view()}, "fallback"), "");
    EXPECT_EQ(Activity::askText("Greeting"), "勇者 용사 😀");
}

TEST_F(JavaActivityTest, WhateverFailsGivesTheFallback)
{
    EXPECT_EQ(Activity::askText("NoSuchMethod", {}, "0"), "0");
    EXPECT_EQ(Activity::askText("Echo", {5}, "0"), "0");
    EXPECT_EQ(Activity::askText("ThrowText", {"a"}, "0"), "0");
    EXPECT_TRUE(Activity::askBool("ThrowBool", true));
    EXPECT_EQ(Activity::askInt("ThrowInt", 7), 7);
    // With no result to compare, the check is TearDown's: the exception must not be left pending.
    Activity::call("Throw");
    EXPECT_EQ(Activity::askText("Null"), "");

    // A class that isn't found must not stop the construction; it shows only in the fallback.
    // std::get would throw if the result held another type than int.
    jni::JavaActivity missingClass(*vm, "com/oru/iab/Nobody");
    EXPECT_EQ(std::get<int>(missingClass.invoke("GetFrameSize", {}, 7)), 7);
    // A new native thread isn't attached to the JVM and has no JNIEnv, so the question yields 7.
    // Joining ends it before the test does.
    std::thread([] { EXPECT_EQ(Activity::askInt("GetFrameSize", 7), 7); }).join();
}

// This thread never returns to Java, so a reference that it failed to release would live for ever.
TEST_F(JavaActivityTest, NoReferenceIsLeftBehind)
{
    // Each round takes both the path that succeeds and the one that throws, since either could
    // keep a reference.
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(Activity::askText("Echo", {"text"}), "text");
        Activity::askText("ThrowText", {"text"});
    }
    // The fallback of -1 keeps a failed question from passing as a count of zero.
    EXPECT_EQ(Activity::askInt("CountTextsStillHeld", -1), 0);
}

} // namespace
