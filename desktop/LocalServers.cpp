#include "desktop/LocalServers.h"

#include "Classes/Settings.h"
#include "desktop/BoundedServer.h"
#include "desktop/ServerPages.h"

#include <openssl/rand.h>

#include <array>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kLongestBody = 1U << 20;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;

// A caller gets five seconds from connecting to send its request, and five more to take the
// answer. Four workers answer, since only a caller whose request has come whole reaches them and
// the game asks one thing at a time. Far more connections than the game ever opens may be sending,
// and all of their requests together hold no more than four cloud saves of a megabyte before
// their bodies wait: with what the workers make of what they answer, that keeps the servers' share
// of the game's memory to a few dozen megabytes. The heads of the game's requests take a few
// hundred bytes; they are held to the bounds that HTTP servers commonly set.
constexpr BoundedServer::Bounds kBounds{
    .timeToAsk = std::chrono::seconds(5),
    .timeToAnswer = std::chrono::seconds(5),
    .workers = 4,
    .connections = 128,
    .heldBytes = 4 * kLongestBody,
    .request = {.longestRequestLine = 8192,
                .longestHeader = 8192,
                .longestHead = 16384,
                .longestBody = kLongestBody},
};

// Made anew at each launch, and known only to the game, which puts it before every path that it
// asks for: other programs, and other users of the machine, reach the servers' port all the same.
// Neither logged nor shown.
std::string newKey()
{
    std::array<unsigned char, 32> secret{};
    if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1)
        throw std::runtime_error("cannot make the key of the stand-in servers");
    std::string key;
    for (const unsigned char byte : secret) {
        constexpr std::string_view kDigits = "0123456789abcdef";
        key += kDigits[byte >> 4];
        key += kDigits[byte & 0xf];
    }
    return key;
}

// The pages, for one worker at a time.
class SharedPages {
public:
    SharedPages(const std::filesystem::path& dataDir, std::string_view cipherKey,
                const engine::Clock& clock)
        : pages_(dataDir, cipherKey, clock)
    {}

    template <class Page>
    ServerPages::Answer operator()(Page page)
    {
        const std::scoped_lock lock(mutex_);
        return page(pages_);
    }

private:
    ServerPages pages_;
    std::mutex mutex_;
};

void respond(Response& response, const ServerPages::Answer& answer)
{
    response.status = answer ? kOk : kBadRequest;
    if (answer)
        response.set_content(*answer, "text/plain; charset=utf-8");
}

// A page that takes a posted form. The body is read here because the library's own reading stops
// at 8 KB, which a cloud save outgrows, and puts no bound on a body sent in chunks.
template <class Page>
httplib::Server::HandlerWithContentReader formPage(Page page)
{
    return [page](const Request& request, Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kLongestBody;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            const bool tooLarge = response.status == kTooLarge || body.size() > kLongestBody;
            response.status = tooLarge ? kTooLarge : kBadRequest;
            return;
        }
        Request form;
        httplib::detail::parse_query_text(body, form.params);
        respond(response, page(form));
    };
}

void addRoutes(httplib::Server& server, SharedPages& shared)
{
    // The newest version is the one that is running, so no update is ever offered.
    server.Get(R"(/inapp/gamerokuzane/version\.php)",
               [](const Request&, Response& response) { respond(response, ROKUZANE_VERSION); });
    server.Post(
        R"(/inapp/gamerokuzane/coupon_receive\.php)", formPage([&shared](const Request& form) {
            return shared([&form](ServerPages& pages) {
                return pages.coupon(form.get_param_value("coupon"), form.get_param_value("valid"));
            });
        }));

    server.Get("/google_game/couponnew/[^/]*",
               [](const Request&, Response& response) { respond(response, "1"); });
    server.Post("/google_game/save", formPage([&shared](const Request& form) {
                    return shared([&form](ServerPages& pages) {
                        return pages.save(form.get_param_value("_data"));
                    });
                }));
    // The path is matched after decoding, when the id may hold any character.
    server.Get(R"(/google_game/load/([\s\S]*))", [&shared](const Request& request,
                                                           Response& response) {
        respond(response,
                shared([&request](ServerPages& pages) { return pages.load(request.matches[1]); }));
    });
    server.Post("/google_game/v3/daily", formPage([&shared](const Request& form) {
                    return shared([&form](ServerPages& pages) {
                        return pages.daily(form.get_param_value("_data"));
                    });
                }));
}

} // namespace

// One thread takes the callers and reads what they ask, and a few answer. All of them sleep while
// nobody calls. Its address holds its key.
class LocalServers::Listener {
public:
    Listener(const std::filesystem::path& dataDir, BoundedServer::Now now)
        : pages_(dataDir, Settings::current().cipherKey, engine::wallClock()),
          server_(kBounds, key_, now)
    {
        addRoutes(server_, pages_);
        port_ = server_.listenOnLoopback();
        if (port_ >= 0)
            thread_ = std::thread([this] { server_.serve(); });
    }

    ~Listener()
    {
        if (!thread_.joinable())
            return;
        server_.stopNow();
        thread_.join();
    }

    // Empty when no port could be had: the game then plays on as it does offline.
    std::string address() const
    {
        return port_ < 0
                   ? ""
                   : std::string("http://") + kLoopback + ":" + std::to_string(port_) + "/" + key_;
    }

private:
    SharedPages pages_;
    std::string key_ = newKey();
    BoundedServer server_;
    int port_ = -1;
    std::thread thread_;
};

LocalServers::LocalServers(const std::filesystem::path& dataDir, Clock::time_point (*now)())
{
    Settings& settings = Settings::current();
    for (std::string* server : {&settings.gameServer, &settings.inAppServer}) {
        if (!server->empty())
            continue;
        if (!listener_)
            listener_ = std::make_unique<Listener>(dataDir, now);
        *server = listener_->address();
        filledSettings_.push_back(server);
    }
}

LocalServers::~LocalServers()
{
    for (std::string* server : filledSettings_)
        server->clear();
}

} // namespace desktop
