#include "desktop/LocalServers.h"

#include "Classes/Json.h"
#include "Classes/Settings.h"
#include "desktop/Cipher.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tools/playtest/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace testing;

namespace {

constexpr char kSave[] = "/google_game/save";
constexpr char kDaily[] = "/google_game/v3/daily";
constexpr char kCoupon[] = "/inapp/gamerokuzane/coupon_receive.php";
constexpr int kDay = 24 * 60 * 60;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A caller that sends its request one header line every two seconds, for half a minute unless the
// server hangs up first.
class SlowClient {
public:
    explicit SlowClient(const std::string& address)
    {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        server.sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        thread_ = std::thread([this] { dripUntilCut(); });
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    ~SlowClient()
    {
        if (thread_.joinable())
            thread_.join();
        close(socket_);
    }

    // When the server hung up, counted from the first line; none if it waited it out.
    std::optional<Clock::duration> cutAfter()
    {
        if (thread_.joinable())
            thread_.join();
        return cutAfter_;
    }

private:
    void dripUntilCut()
    {
        const auto start = Clock::now();
        std::string line = "GET /google_game/couponnew/1.0.0 HTTP/1.1\r\n";
        for (int sent = 0; Clock::now() - start < 30s; ++sent) {
            send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
            line = "X-Line-" + std::to_string(sent) + ": still coming\r\n";
            pollfd reply{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&reply, 1, 2000) > 0 && !drain()) {
                cutAfter_ = Clock::now() - start;
                return;
            }
        }
    }

    // False once the server has hung up.
    bool drain() const
    {
        char bytes[256];
        while (true) {
            const ssize_t read = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (read <= 0)
                return read < 0 && errno == EAGAIN;
        }
    }

    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    std::optional<Clock::duration> cutAfter_;
    std::thread thread_;
};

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

TEST_F(LocalServersTest, ASlowCallerHoldsUpNeitherTheOthersNorTheEnd)
{
    const std::string address = Settings::current().gameServer;
    SlowClient first(address);
    SlowClient second(address);
    std::this_thread::sleep_for(500ms); // not needed for the outcome, only to have them begun
    const auto asked = Clock::now();
    EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1");
    EXPECT_LT(Clock::now() - asked, 10s);
    EXPECT_LT(first.cutAfter().value_or(1h), 20s);

    SlowClient third(address);
    std::this_thread::sleep_for(500ms);
    const auto stopped = Clock::now();
    servers.reset();
    EXPECT_LT(Clock::now() - stopped, 10s);
    EXPECT_LT(third.cutAfter().value_or(1h), 20s);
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
