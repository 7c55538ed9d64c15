#include "desktop/LocalServers.h"

#include "Classes/Json.h"
#include "Classes/Settings.h"
#include "desktop/Cipher.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tests/support/Files.h"
#include "tests/support/SmallDisk.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace testing;

// There when the program runs under AddressSanitizer, which has a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr char kSave[] = "/google_game/save";
constexpr char kDaily[] = "/google_game/v3/daily";
constexpr char kCoupon[] = "/inapp/gamerokuzane/coupon_receive.php";
constexpr int kDay = 24 * 60 * 60;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where the servers listen, without the key at the end of their address.
std::string origin()
{
    const std::string& address = Settings::current().gameServer;
    return address.substr(0, address.find('/', std::string_view("http://").size()));
}

// The target that the game asks for: the key, then the path.
std::string keyed(const std::string& path)
{
    return Settings::current().gameServer.substr(origin().size()) + path;
}

// A connection to the servers of `address`, through which a test speaks as it likes.
class Connection {
public:
    explicit Connection(const std::string& address = origin())
    {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        server.sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket_); }

    int socket() const { return socket_; }

    void send(std::string_view bytes) const
    {
        ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    // Reads what has come; false once the server has hung up.
    bool drain() const
    {
        char bytes[256];
        while (true) {
            const ssize_t read = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (read <= 0)
                return read < 0 && errno == EAGAIN;
        }
    }

    // Reads until the server hangs up, or ten seconds pass.
    std::string receiveAll() const
    {
        std::string received;
        receive([&](const char* bytes, std::size_t size) { received.append(bytes, size); });
        return received;
    }

    // The same, but keeps none of what came, and says how much it was.
    std::size_t countAll() const
    {
        std::size_t received = 0;
        receive([&](const char*, std::size_t size) { received += size; });
        return received;
    }

private:
    void receive(const std::function<void(const char*, std::size_t)>& take) const
    {
        char bytes[4096];
        pollfd reply{.fd = socket_, .events = POLLIN, .revents = 0};
        ssize_t read = 0;
        while (poll(&reply, 1, 10000) > 0 && (read = recv(socket_, bytes, sizeof bytes, 0)) > 0)
            take(bytes, static_cast<std::size_t>(read));
    }

    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

// A caller that sends its request one header line every two seconds, for half a minute unless the
// server hangs up first.
class SlowClient {
public:
    explicit SlowClient(const std::string& address) : connection_(address)
    {
        thread_ = std::thread([this] { dripUntilCut(); });
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    ~SlowClient()
    {
        if (thread_.joinable())
            thread_.join();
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
        std::string line = "GET " + keyed("/google_game/couponnew/1.0.0") + " HTTP/1.1\r\n";
        for (int sent = 0; Clock::now() - start < 30s; ++sent) {
            connection_.send(line);
            line = "X-Line-" + std::to_string(sent) + ": still coming\r\n";
            pollfd reply{.fd = connection_.socket(), .events = POLLIN, .revents = 0};
            if (poll(&reply, 1, 2000) > 0 && !connection_.drain()) {
                cutAfter_ = Clock::now() - start;
                return;
            }
        }
    }

    Connection connection_;
    std::optional<Clock::duration> cutAfter_;
    std::thread thread_;
};

// A caller that sends `head`, then `piece` again and again until the server answers or hangs up,
// and gives the status of the answer: "cut" when there is none. It stops sending after some
// megabytes, and gives up waiting as the game does, after half a minute, saying "no answer".
std::string flood(const std::string& address, const std::string& head, const std::string& piece)
{
    constexpr std::size_t kMostSent = 8U << 20;
    const Connection connection(address);
    const auto start = Clock::now();
    std::string_view unsent = head;
    std::size_t sent = 0;
    pollfd ready{.fd = connection.socket(), .events = POLLIN | POLLOUT, .revents = 0};
    while (Clock::now() - start < 30s && poll(&ready, 1, 100) >= 0 &&
           !(ready.revents & (POLLIN | POLLERR | POLLHUP))) {
        if (sent >= kMostSent)
            ready.events = POLLIN;
        if (!(ready.revents & POLLOUT))
            continue;
        const ssize_t taken =
            ::send(connection.socket(), unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken < 0 && errno != EAGAIN)
            break;
        sent += std::max<ssize_t>(taken, 0);
        unsent.remove_prefix(std::max<ssize_t>(taken, 0));
        if (unsent.empty())
            unsent = piece;
    }
    char answer[64] = {};
    const ssize_t read = recv(connection.socket(), answer, sizeof answer - 1, MSG_DONTWAIT);
    if (read <= 0)
        return read == 0 || errno != EAGAIN ? "cut" : "no answer";
    return std::string(answer, std::min<std::size_t>(12, read)).substr(9);
}

// A stranger who sends `head`, reads the answer and sends on: the status of the answer, and whether
// the servers hung up before they had taken 64 megabytes more.
std::pair<std::string, bool> answeredAndCut(const std::string& head)
{
    constexpr std::size_t kMostSent = 64U << 20;
    const Connection connection;
    connection.send(head);
    char answer[64] = {};
    pollfd reply{.fd = connection.socket(), .events = POLLIN, .revents = 0};
    const ssize_t read =
        poll(&reply, 1, 10000) > 0 ? recv(connection.socket(), answer, sizeof answer, 0) : 0;
    const std::string status = read >= 12 ? std::string(answer + 9, 3) : "no answer";
    const timeval tenSeconds{.tv_sec = 10, .tv_usec = 0};
    setsockopt(connection.socket(), SOL_SOCKET, SO_SNDTIMEO, &tenSeconds, sizeof tenSeconds);
    const std::string piece(1U << 20, 'x');
    std::size_t taken = 0;
    ssize_t sent = 0;
    while (taken < kMostSent &&
           (sent = ::send(connection.socket(), piece.data(), piece.size(), MSG_NOSIGNAL)) > 0)
        taken += static_cast<std::size_t>(sent);
    return {status, taken < kMostSent};
}

// Another program that sends `request` whole on each of `connections` at once, and sends it anew on
// each once it is answered, looking every ten milliseconds, until `done`.
void refill(const std::string& request, int connections, const std::atomic<bool>& done)
{
    std::vector<std::unique_ptr<Connection>> open(static_cast<std::size_t>(connections));
    std::vector<pollfd> answers(open.size());
    char bytes[65536];
    while (!done) {
        for (std::size_t index = 0; index < open.size(); ++index) {
            if (!open[index]) {
                open[index] = std::make_unique<Connection>();
                open[index]->send(request);
            }
            answers[index] = {.fd = open[index]->socket(), .events = POLLIN, .revents = 0};
        }
        std::this_thread::sleep_for(10ms);
        poll(answers.data(), answers.size(), 0);
        for (std::size_t index = 0; index < open.size(); ++index) {
            if (answers[index].revents != 0 &&
                recv(answers[index].fd, bytes, sizeof bytes, MSG_DONTWAIT) <= 0)
                open[index].reset();
        }
    }
}

// Another program that keeps `connections` open, each with a request line that it has begun, and
// puts a new one in the place of the oldest ten thousand times a second, until `done`.
void crowd(int connections, const std::atomic<bool>& done)
{
    std::deque<Connection> open;
    for (; !done; std::this_thread::sleep_for(100us)) {
        open.emplace_back().send("GET /");
        if (open.size() > static_cast<std::size_t>(connections))
            open.pop_front();
    }
}

// What the system counts of this process's memory, in kilobytes: "VmRSS" now, "VmHWM" at its peak,
// "RssAnon" of what no file backs, which the system takes from no process for another's sake on a
// machine without swap.
long kilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    long counted = 0;
    while (status >> word && word != field + ":") {
    }
    status >> counted;
    return counted;
}

long megabytes(const std::string& field)
{
    return kilobytes(field) / 1024;
}

// What this process keeps of its memory, in megabytes: what the system counts, or under
// AddressSanitizer, which holds freed memory back for a while, what is allocated.
long keptMegabytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long>(__sanitizer_get_current_allocated_bytes() >> 20);
    return megabytes("VmRSS");
}

// What this process has allocated and not freed, in bytes.
std::size_t allocatedBytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 counted = mallinfo2();
    return counted.uordblks + counted.hblkhd;
}

class LocalServersTest : public Test {
protected:
    LocalServersTest() { restart(); }
    ~LocalServersTest() override { Settings::current() = {}; }

    void restart(Clock::time_point (*now)() = Clock::now)
    {
        servers.reset();
        servers.emplace(folder.path(), now);
    }

    // A time that stands still, for the servers: no caller is ever late.
    static Clock::time_point stillTime() { return {}; }

    // A time for the servers that moves only when the test moves it on, and counts their looks.
    static Clock::time_point setTime()
    {
        ++looks;
        return Clock::time_point(Clock::duration(setTicks));
    }
    // Until `answer` is ready, moves the servers' time on a step at a time, each once they have
    // looked at it often enough to have gone once round their loop with it: however slow the
    // machine, they never see more of it pass than a step for each time round. Gives the answer,
    // and the time that passed for the servers.
    static std::pair<std::string, Clock::duration>
    answeredOnSetTime(std::future<std::string>& answer, Clock::duration step)
    {
        Clock::duration passed{};
        for (int looked = looks; answer.wait_for(1ms) != std::future_status::ready;) {
            if (looks >= looked + 3 && passed < 20s) {
                setTicks += step.count();
                passed += step;
                looked = looks;
            }
        }
        return {answer.get(), passed};
    }
    static inline std::atomic<Clock::rep> setTicks = 0;
    static inline std::atomic<int> looks = 0;

    // The body of a good answer, otherwise the status.
    static std::string outcome(const httplib::Result& result)
    {
        if (!result)
            return "no answer";
        return result->status == 200 ? result->body : std::to_string(result->status);
    }

    static std::string get(const std::string& path, const httplib::Headers& headers = {})
    {
        httplib::Client client(origin());
        client.set_url_encode(false);
        client.set_read_timeout(30s); // as long as the game waits
        return outcome(client.Get(keyed(path), headers));
    }

    static std::string post(const std::string& path, const httplib::Params& form)
    {
        httplib::Client client(origin());
        client.set_read_timeout(30s); // as long as the game waits
        return outcome(client.Post(keyed(path), form));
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

    struct Flood {
        const char* name;
        std::string head;
        std::string piece;
        const char* answer;
    };

    // Four callers for each flood, all at once.
    static void expectAnswers(const std::vector<Flood>& floods)
    {
        constexpr std::size_t kCallers = 4;
        const std::string address = origin();
        std::vector<std::string> answers(floods.size() * kCallers);
        std::vector<std::thread> callers;
        for (std::size_t index = 0; index < answers.size(); ++index) {
            const Flood& sent = floods[index / kCallers];
            callers.emplace_back(
                [&, index] { answers[index] = flood(address, sent.head, sent.piece); });
        }
        for (std::thread& caller : callers)
            caller.join();
        // Every one of them is refused for what it shows, on servers whose time stands still, so
        // that none is cut for being late.
        for (std::size_t index = 0; index < answers.size(); ++index)
            EXPECT_EQ(answers[index], floods[index / kCallers].answer)
                << floods[index / kCallers].name;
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

TEST_F(LocalServersTest, ACallerThatWaitsToBeToldSendsItsBodyAfterOneContinue)
{
    const Connection connection;
    const std::string body = R"(_data={"_userid":"p","_savever":0,"_savedata":"x"})";
    connection.send("POST " + keyed(kSave) +
                    " HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n");
    char told[64] = {};
    pollfd reply{.fd = connection.socket(), .events = POLLIN, .revents = 0};
    ASSERT_GT(poll(&reply, 1, 10000), 0);
    EXPECT_EQ(std::string(told, recv(connection.socket(), told, sizeof told, 0)),
              "HTTP/1.1 100 Continue\r\n\r\n");
    connection.send(body);
    EXPECT_THAT(connection.receiveAll(), AllOf(StartsWith("HTTP/1.1 200 OK\r\n"),
                                               EndsWith(R"({"_success":true,"_savever":1})")));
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

// Told as a fault of the server, with its cause, where an error status would be told to the
// player as a fault of his connection.
TEST_F(LocalServersTest, ACloudSaveThatTheServersCannotKeepOrReadIsTheirFault)
{
    // Root may write any file, but not to a disk that is mounted read-only.
    const std::string disk = folder / "disk";
    std::filesystem::create_directory(disk);
    const SmallDisk smallDisk(disk);
    servers.emplace(disk);
    const std::string file = disk + "/servers.db";
    const auto fault = [&file](const std::string& cause) {
        return R"({"_success":false,"_error":")" + file + ": " + cause + "\"}";
    };
    std::ofstream(file) << "not a database";
    EXPECT_EQ(save("p", "lost"), fault("file is not a database"));
    EXPECT_EQ(get("/google_game/load/p"), fault("file is not a database"));

    std::filesystem::remove(file);
    servers.emplace(disk);
    EXPECT_EQ(save("p", "kept"), R"({"_success":true,"_savever":1})");
    servers.reset();
    smallDisk.isMounted() ? smallDisk.makeReadOnly()
                          : std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    servers.emplace(disk);
    EXPECT_EQ(save("p", "lost"), fault("attempt to write a readonly database"));
    EXPECT_EQ(get("/google_game/load/p"), R"({"_success":true,"_savever":1,"_savedata":"kept"})");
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

// The servers' time stands still until the test moves it on past the time to ask: until then a
// server that kept the others waiting behind the slow callers would never answer them, and once it
// has passed, the slow ones are let go. A stop cuts every caller at once, though none is late.
TEST_F(LocalServersTest, ASlowCallerHoldsUpNeitherTheOthersNorTheEnd)
{
    restart(setTime);
    const std::string address = origin();
    SlowClient first(address);
    SlowClient second(address);
    // Each of these has sent its head whole, and its body is still coming.
    std::vector<std::unique_ptr<Connection>> slowBodies;
    for (int count = 0; count < 12; ++count) {
        slowBodies.push_back(std::make_unique<Connection>(address));
        slowBodies.back()->send("POST " + keyed(kSave) +
                                " HTTP/1.1\r\nContent-Length: 99\r\n\r\n_d");
    }
    std::this_thread::sleep_for(500ms); // not needed for the outcome, only to have them begun
    EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1");
    setTicks += Clock::duration(6s).count();
    EXPECT_TRUE(first.cutAfter().has_value());
    EXPECT_TRUE(second.cutAfter().has_value());

    SlowClient third(address);
    std::this_thread::sleep_for(500ms); // not needed for the outcome, only to have it begun
    std::future<void> stopped = std::async(std::launch::async, [this] { servers.reset(); });
    EXPECT_EQ(stopped.wait_for(30s), std::future_status::ready); // as long as the game waits
    EXPECT_TRUE(third.cutAfter().has_value());
}

// On servers whose time stands still, where none of them is ever let go for taking too long: a
// server that kept the game waiting behind them would never answer it.
TEST_F(LocalServersTest, NoNumberOfSilentCallersHoldsUpAnother)
{
    restart(stillTime);
    // Half of them say nothing, the other half stop in the middle of their heads.
    const std::string address = origin();
    std::vector<std::unique_ptr<Connection>> silent;
    for (int count = 0; count < 200; ++count) {
        silent.push_back(std::make_unique<Connection>(address));
        if (count % 2 == 1)
            silent.back()->send("GET " + keyed("/google_game/couponnew/1.0.0") +
                                " HTTP/1.1\r\nX-Half: ");
    }
    EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1");
    const auto isOpen = [](const auto& connection) { return connection->drain(); };
    EXPECT_LE(std::ranges::count_if(silent, isOpen), 128);
}

// The servers' time moves on only as the test moves it, in steps of ten milliseconds: the game's
// save is answered before its own time to ask runs out, five seconds, and so before that of those
// who came before it, which would have made room for it.
TEST_F(LocalServersTest, NoCallerStillSendingItsBodyHoldsUpAnother)
{
    restart(setTime);
    // Every one has sent a whole head, and some a good part of the body too.
    const std::string address = origin();
    const std::string head =
        "POST " + keyed(kSave) + " HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n";
    const std::string part(900000, 'd');
    std::vector<std::unique_ptr<Connection>> sending;
    for (int count = 0; count < 130; ++count) {
        sending.push_back(std::make_unique<Connection>(address));
        sending.back()->send(head);
        if (count % 8 == 0)
            ::send(sending.back()->socket(), part.data(), part.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    std::this_thread::sleep_for(200ms); // not needed for the outcome, only to have them begun
    std::future<std::string> answer =
        std::async(std::launch::async, [] { return save("p", std::string(900000, '7')); });
    const auto [said, passed] = answeredOnSetTime(answer, 10ms);
    EXPECT_EQ(said, R"({"_success":true,"_savever":1})");
    EXPECT_LT(passed, 5s);
    const auto isOpen = [](const auto& connection) { return connection->drain(); };
    EXPECT_LE(std::ranges::count_if(sending, isOpen), 128);
}

// Others send whole saves of a megabyte as fast as they can, far more than the servers hold at
// once: they take turns, and so does the game's own. Each of the others has one save on its way
// at a time, so while the game's waits, each has the one answered that came before it, and at
// most one more, read beside the game's while it comes. Counted in saves, as a turn takes as long
// as the machine lets it, on a time that stands still, so that no caller is ever late.
TEST_F(LocalServersTest, ASaveAmongManyLargeOnesTakesItsTurn)
{
    constexpr int kOthers = 24;
    restart(stillTime);
    std::atomic<bool> done = false;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> others;
    for (int count = 0; count < kOthers; ++count) {
        others.emplace_back([&done, &answered, count] {
            const std::string player = "other" + std::to_string(count);
            while (!done) {
                if (save(player, std::string(1000000, 'o')).find(R"("_success":true)") !=
                    std::string::npos)
                    ++answered;
            }
        });
    }
    std::this_thread::sleep_for(300ms); // not needed for the outcome, only to have them crowd in
    for (int round = 0; round < 5; ++round) {
        const int answeredBefore = answered;
        EXPECT_THAT(save("p", std::string(900000, '7')), HasSubstr(R"("_success":true)"))
            << "round " << round;
        EXPECT_LE(answered - answeredBefore, 2 * kOthers) << "round " << round;
    }
    done = true;
}

// What large answers took is given back by the time their callers have all of them, however many
// follow: none of it stays allocated, and none is left free with the process for a trim to give
// back to the system. The allocator keeps a few megabytes for the next answers all the same, which
// no trim takes.
TEST_F(LocalServersTest, LargeAnswersKeepNoMoreMemoryTheMoreOfThemThereAre)
{
    const std::string document(900000, '7');
    save("p", document);
    const auto loadFourAtOnce = [&] {
        std::vector<std::unique_ptr<Connection>> loads;
        for (int count = 0; count < 4; ++count) {
            loads.push_back(std::make_unique<Connection>());
            loads.back()->send("GET " + keyed("/google_game/load/p") + " HTTP/1.1\r\n\r\n");
        }
        for (const auto& load : loads)
            EXPECT_GT(load->countAll(), document.size());
    };
    for (int round = 0; round < 2; ++round)
        loadFourAtOnce();
    const std::size_t settled = allocatedBytes();
    for (int round = 0; round < 20; ++round)
        loadFourAtOnce();
    EXPECT_LT(allocatedBytes(), settled + (1U << 20));
    // The test keeps nothing of the answers, so what its own trim gives back is what they left.
    const long resident = kilobytes("RssAnon");
    malloc_trim(0);
    EXPECT_LT(resident - kilobytes("RssAnon"), 256);
}

TEST_F(LocalServersTest, AHeadThatOutgrowsItsBoundsIsRefusedAndItsMemoryReturned)
{
    restart(stillTime);
    const long before = megabytes("VmRSS");
    const long peakBefore = megabytes("VmHWM");
    expectAnswers({
        {"an endless request line", "GET " + keyed("/"), std::string(4096, 'a'), "414"},
        {"an endless header",
         "GET " + keyed("/google_game/couponnew/1.0.0") + " HTTP/1.1\r\nX-Long: ",
         std::string(4096, 'a'), "431"},
        {"endless small headers", "GET " + keyed("/google_game/couponnew/1.0.0") + " HTTP/1.1\r\n",
         "a:b\r\n", "431"},
        // The library would skip the line and read on.
        {"a carriage return alone in a header's value",
         "GET " + keyed("/google_game/couponnew/1.0.0") + " HTTP/1.1\r\nX-A: b\rc\r\n", "a:b\r\n",
         "400"},
        {"endless headers after a line feed alone",
         "GET " + keyed("/inapp/gamerokuzane/version.php") + " HTTP/1.1\r\nHost: x\r\n\n",
         "a:b\r\n", "400"},
    });
    EXPECT_LT(megabytes("VmHWM"), std::max(peakBefore, before) + 20);
    // Once the servers have let the last of them go.
    EXPECT_TRUE(playtest::eventually([&] { return megabytes("VmRSS") < before + 4; }))
        << megabytes("VmRSS") << " MB against " << before << " MB before";

    // A head near its bounds is answered.
    EXPECT_EQ(
        get("/google_game/load/" + std::string(8000, 'p'), {{"X-Filler", std::string(8000, 'f')}}),
        R"({"_success":false})");
}

TEST_F(LocalServersTest, ABodyWithoutAPlainLengthIsRefused)
{
    restart(stillTime);
    const long peakBefore = std::max(megabytes("VmHWM"), megabytes("VmRSS"));
    const auto posted = [](const char* header) {
        return "POST " + keyed(kSave) + " HTTP/1.1\r\n" + header + "\r\n\r\n";
    };
    expectAnswers({
        {"a body in chunks", posted("Transfer-Encoding: chunked"), std::string(4096, '1'), "411"},
        {"a body without length", "POST " + keyed("/elsewhere") + " HTTP/1.1\r\n\r\n",
         std::string(4096, 'a'), "411"},
        {"a length below nought", posted("Content-Length: -1"), "a", "400"},
        {"a length with a sign", posted("Content-Length: +2000000"), "a", "400"},
        {"a length with more after it", posted("Content-Length: 2000000 x"), "a", "400"},
        {"two lengths", posted("Content-Length: 2\r\nContent-Length: 2000000"), "a", "400"},
        {"a space before the colon", posted("Content-Length : 3"), "a", "400"},
    });
    EXPECT_LT(megabytes("VmHWM"), peakBefore + 40);
}

TEST_F(LocalServersTest, OnlyACallerWhoKnowsTheLaunchsKeyIsHeard)
{
    restart(stillTime);
    const std::string address = Settings::current().gameServer;
    EXPECT_THAT(address, MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/[0-9a-f]{64})"));
    const std::string key = keyed("").substr(1);
    save("p", "kept");
    const auto asked = [](const std::string& target) {
        return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
    };
    std::string wrongKey = key;
    wrongKey.back() = key.back() == '0' ? '1' : '0';
    expectAnswers({
        {"no key", asked("/google_game/load/p"), "", "403"},
        {"another key", asked("/" + wrongKey + "/google_game/load/p"), "", "403"},
        {"the key but for its end", asked("/" + key.substr(0, 63) + "/google_game/load/p"), "",
         "403"},
        {"the key, but not as a folder", asked("/" + key + "google_game/load/p"), "", "403"},
        {"the key further in", asked("/google_game/" + key + "/load/p"), "", "403"},
        {"the key after the host", asked("http://127.0.0.1/" + key + "/google_game/load/p"), "",
         "403"},
        // Refused before any of the body is taken.
        {"a save without the key",
         "POST /google_game/save HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n",
         std::string(4096, 'o'), "403"},
    });
    EXPECT_EQ(get("/google_game/load/p"), R"({"_success":true,"_savever":1,"_savedata":"kept"})");
    restart();
    EXPECT_NE(Settings::current().gameServer, address);
}

// All that a stranger sends after his refusal would be read and thrown away for as long as he
// may take to ask, at the cost of a core: he is let go once told.
TEST_F(LocalServersTest, AStrangerIsLetGoOnceRefused)
{
    const struct {
        const char* name;
        std::string head;
        const char* answer;
    } strangers[] = {
        {"no key", "GET /google_game/load/p HTTP/1.1\r\nHost: x\r\n\r\n", "403"},
        {"an endless request line", "GET /" + std::string(9000, 'a'), "414"},
        {"a request line without its carriage return", "GET / HTTP/1.1\n", "400"},
    };
    for (const auto& stranger : strangers)
        EXPECT_THAT(answeredAndCut(stranger.head), Pair(stranger.answer, true)) << stranger.name;
    EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1");
}

// Others fill every connection with whole requests, refilled as soon as they are answered, with
// large saves, and with request lines that they have begun and never end, while the game saves
// and asks: each of the game's requests is answered, and the others cost no memory. The servers'
// time stands still, so that none of them is let go for taking too long: a server that kept the
// game's requests out until then would never answer them.
TEST_F(LocalServersTest, StrangersHoldingEveryConnectionKeepOutNoneOfTheGamesRequests)
{
    restart(stillTime);
    save("big", std::string(900000, 'b'));
    const long before = keptMegabytes();
    long peak = before;
    std::atomic<bool> done = false;
    std::vector<std::jthread> strangers;
    strangers.emplace_back([&peak, &done] {
        for (; !done; std::this_thread::sleep_for(5ms))
            peak = std::max(peak, keptMegabytes());
    });
    strangers.emplace_back(refill, "GET /google_game/load/big HTTP/1.1\r\n\r\n", 128,
                           std::ref(done));
    const std::string largeSave =
        "POST /google_game/save HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n" +
        std::string(1000000, 'o');
    strangers.emplace_back(refill, largeSave, 24, std::ref(done));
    strangers.emplace_back(crowd, 300, std::ref(done));
    std::this_thread::sleep_for(300ms); // for the strangers to crowd in
    for (int round = 0; round < 5; ++round) {
        EXPECT_THAT(save("p", std::string(100000, '7')), HasSubstr(R"("_success":true)"))
            << "round " << round;
        EXPECT_EQ(get("/google_game/couponnew/1.0.0"), "1") << "round " << round;
    }
    done = true;
    strangers.clear();
    EXPECT_LT(peak, before + 8);
}

// The game's save is on its way when others open far more connections than the servers hold, each
// with a request line begun: they make room among themselves.
TEST_F(LocalServersTest, StrangersNeverPushOutARequestOfTheGamesOnItsWay)
{
    const std::string body = R"(_data={"_userid":"p","_savever":0,"_savedata":"x"})";
    const Connection game;
    game.send("POST " + keyed(kSave) + " HTTP/1.1\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 10));
    std::this_thread::sleep_for(100ms); // for its head to be read
    std::vector<std::unique_ptr<Connection>> strangers;
    for (int count = 0; count < 300; ++count) {
        strangers.push_back(std::make_unique<Connection>());
        strangers.back()->send("GET /");
    }
    std::this_thread::sleep_for(200ms); // for the servers to take them all
    game.send(body.substr(10));
    EXPECT_THAT(game.receiveAll(), EndsWith(R"({"_success":true,"_savever":1})"));
}

// Many players' ids over time, each with a save as large as a request may carry: the file keeps
// the newest few, whatever their number, and only its player may read it.
TEST_F(LocalServersTest, TheServersKeepTheLatestSavesOfAFewPlayersInAFileOfThePlayersOwn)
{
    umask(022); // as on most systems, where a file made without a mode of its own is read by all
    const std::string document(900000, '7');
    for (int player = 0; player < 12; ++player) {
        EXPECT_EQ(save("id" + std::to_string(player), document),
                  R"({"_success":true,"_savever":1})");
        attend("id" + std::to_string(player));
    }
    EXPECT_EQ(save("id9", "latest"), R"({"_success":true,"_savever":2})");
    const std::string file = folder / "servers.db";
    EXPECT_EQ(modeOf(file), 0600U);
    EXPECT_LT(std::filesystem::file_size(file), 6U << 20);
    const auto holdsTheSave = [&document](const std::string& player) {
        return get("/google_game/load/" + player).find(document) != std::string::npos;
    };
    for (const char* kept : {"id8", "id10", "id11"})
        EXPECT_TRUE(holdsTheSave(kept)) << kept;
    EXPECT_EQ(get("/google_game/load/id9"),
              R"({"_success":true,"_savever":2,"_savedata":"latest"})");
    for (const char* dropped : {"id0", "id7"})
        EXPECT_EQ(get(std::string("/google_game/load/") + dropped), R"({"_success":false})");

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    const auto countRows = [](void* rows, int, char** columns, char**) {
        *static_cast<int*>(rows) = std::stoi(columns[0]);
        return 0;
    };
    int rows = 0;
    sqlite3_exec(database, "SELECT count(*) FROM attendance", countRows, &rows, nullptr);
    sqlite3_close(database);
    EXPECT_EQ(rows, 4);
}

// As an earlier version left it, after a flood of saves under new ids.
TEST_F(LocalServersTest, AFileThatGrewWithoutBoundShrinksAtTheNextSave)
{
    const std::string file = folder / "servers.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_exec(database,
                 "CREATE TABLE saves (player TEXT PRIMARY KEY, version INTEGER NOT NULL, "
                 "document TEXT NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
                 "INSERT INTO saves SELECT 'other' || i, 1, printf('%.900000c', 'o') FROM n",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ASSERT_GT(std::filesystem::file_size(file), 25U << 20);

    EXPECT_EQ(save("p", "mine"), R"({"_success":true,"_savever":1})");
    EXPECT_LT(std::filesystem::file_size(file), 6U << 20);
    EXPECT_EQ(get("/google_game/load/p"), R"({"_success":true,"_savever":1,"_savedata":"mine"})");
    EXPECT_THAT(get("/google_game/load/other30"), HasSubstr(std::string(900000, 'o')));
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
