#include "desktop/LocalServers.h"

#include "Classes/Json.h"
#include "Classes/Settings.h"
#include "desktop/Cipher.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

using namespace testing;

namespace {

constexpr char kSave[] = "/google_game/save";
constexpr char kDaily[] = "/google_game/v3/daily";
constexpr char kCoupon[] = "/inapp/gamerokuzane/coupon_receive.php";
constexpr int kDay = 24 * 60 * 60;

class LocalServersTest : public Test {
protected:
    LocalServersTest() { restart(); }
    ~LocalServersTest() override { Settings::current() = {}; }

    void restart()
    {
        servers.reset();
        servers.emplace(folder.path());
    }

    // The body of a good answer, otherwise the status.
    static std::string outcome(const httplib::Result& result)
    {
        if (!result)
            return "no answer";
        return result->status == 200 ? result->body : std::to_string(result->status);
    }

    static std::string get(const std::string& path)
    {
        httplib::Client client(Settings::current().gameServer);
        client.set_url_encode(false);
        return outcome(client.Get(path));
    }

    static std::string post(const std::string& path, const httplib::Params& form)
    {
        return outcome(httplib::Client(Settings::current().gameServer).Post(path, form));
    }

    static std::string save(const std::string& player, const std::string& document)
    {
        return post(kSave, {{"_data", R"({"_userid":")" + player +
                                          R"(","_savever":0,"_savedata":")" + document + "\"}"}});
    }

    // Day, type, amount and VIP level.
    static std::vector<int> attend(const std::string& player)
    {
        const auto answer =
            json::parse(post(kDaily, {{"_data", R"({"_userid":")" + player + "\"}"}}));
        EXPECT_EQ(json::elements(answer, "_rewardlist").size(), 20U);
        std::vector<int> numbers;
        for (const char* name : {"_day", "_type", "_reward", "_vip"})
            numbers.push_back(json::integer(json::member(answer, "_userdata"), name).value_or(-1));
        return numbers;
    }

    playtest::TemporaryFolder folder;
    engine::Engine running;
    std::optional<desktop::LocalServers> servers;
};

TEST_F(LocalServersTest, StandsInOnlyForAServerThatIsNotSet)
{
    Settings& settings = Settings::current();
    EXPECT_THAT(settings.gameServer, StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(settings.inAppServer, settings.gameServer);
    servers.reset();

    settings.inAppServer = "https://example.org";
    restart();
    EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1");
    EXPECT_THAT(get("/inapp/gamerokuzane/version.php?platform=android"),
                MatchesRegex(R"([0-9]+(\.[0-9]+)+)"));
    servers.reset();
    EXPECT_EQ(settings.gameServer, "");
    EXPECT_EQ(settings.inAppServer, "https://example.org");
}

TEST_F(LocalServersTest, KeepsEachPlayersLastSaveAcrossRestarts)
{
    const std::string document = "勇者 +&=%" + std::string(50000, '7');
    EXPECT_EQ(save("a/b?'; --", "old"), R"({"_success":true,"_savever":1})");
    EXPECT_EQ(save("a/b?'; --", document), R"({"_success":true,"_savever":2})");
    EXPECT_EQ(save("other", "theirs"), R"({"_success":true,"_savever":1})");
    restart();
    EXPECT_EQ(get("/google_game/load/a%2Fb%3F%27%3B%20--"),
              R"({"_success":true,"_savever":2,"_savedata":")" + document + "\"}");
    EXPECT_EQ(get("/google_game/load/"), R"({"_success":false})");
}

TEST_F(LocalServersTest, BadRequestsAreRefusedAndChangeNothing)
{
    save("p", "kept");
    for (const char* data :
         {"", "[", "[]", R"({"_userid":7,"_savever":0,"_savedata":"x"})",
          R"({"_userid":"p","_savever":"0","_savedata":"x"})", R"({"_userid":"p","_savever":0})"})
        EXPECT_EQ(post(kSave, {{"_data", data}}), "400") << data;
    EXPECT_EQ(save("p", std::string(1100000, 'x')), "413");
    EXPECT_EQ(post(kDaily, {{"_data", "{}"}}), "400");
    EXPECT_EQ(post(kCoupon, {{"coupon", "ROKUZANE"}, {"valid", "1"}}), "400");
    EXPECT_EQ(get("/google_game/load/p"), R"({"_success":true,"_savever":1,"_savedata":"kept"})");
}

TEST_F(LocalServersTest, ASaveThatCannotBeWrittenIsAnError)
{
    std::ofstream(std::filesystem::path(folder.path()) / "servers.db") << "not a database";
    EXPECT_EQ(save("p", "lost"), "500");
}

TEST_F(LocalServersTest, CouponsAreAnsweredInCipherWithTheStampSent)
{
    desktop::Cipher cipher(Settings::current().cipherKey);
    const auto redeem = [&cipher](const char* code) {
        return cipher.decrypt(post(kCoupon, {{"coupon", cipher.encrypt(code).value()},
                                             {"valid", cipher.encrypt("9,7,14").value()}}));
    };
    EXPECT_EQ(redeem("ROKUZANE"),
              R"({"_received":1,"_type":3,"_count":300,"_code":"ROKUZANE","_valid":"9,7,14"})");
    EXPECT_EQ(redeem("NOSUCHCODE"), R"({"_received":0})");
}

TEST_F(LocalServersTest, AttendancePaysOncePerCalendarDayAndACycleRaisesTheVipLevel)
{
    engine::Clock& clock = engine::wallClock();
    std::tm newYearsEve{};
    strptime("2020-12-31 23:59:00", "%F %T", &newYearsEve);
    newYearsEve.tm_isdst = -1;
    const std::time_t start = std::mktime(&newYearsEve);
    clock.set(start);
    EXPECT_THAT(attend("p"), ElementsAre(1, 1, 10, 1));
    restart();
    EXPECT_THAT(attend("p"), ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(attend("other"), ElementsAre(1, 1, 10, 1));
    clock.advance(60);
    EXPECT_THAT(attend("p"), ElementsAre(2, 1, 10, 1));
    clock.set(start);
    EXPECT_THAT(attend("p"), ElementsAre(2, 0, 0, 1));

    for (int day = 3; day < 20; ++day) {
        clock.advance(2 * kDay); // a missed day costs nothing
        EXPECT_THAT(attend("p"), ElementsAre(day, Gt(0), Gt(0), 1));
    }
    clock.advance(kDay);
    EXPECT_THAT(attend("p"), ElementsAre(20, 1, 200, 2));
    clock.advance(kDay);
    EXPECT_THAT(attend("p"), ElementsAre(1, 1, 10, 2));
}

} // namespace
