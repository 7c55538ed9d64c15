#include "desktop/LocalServers.h"

#include "Classes/Settings.h"
#include "desktop/ServerPages.h"

#include <httplib.h>

#include <atomic>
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

void addRoutes(httplib::Server& server, ServerPages& pages)
{
    // The newest version is the one that is running, so no update is ever offered.
    server.Get(R"(/inapp/gamerokuzane/version\.php)",
               [](const Request&, Response& response) { respond(response, ROKUZANE_VERSION); });
    server.Post(
        R"(/inapp/gamerokuzane/coupon_receive\.php)", formPage([&pages](const Request& form) {
            return pages.coupon(form.get_param_value("coupon"), form.get_param_value("valid"));
        }));

    server.Get("/google_game/couponnew/[^/]*",
               [](const Request&, Response& response) { respond(response, "1"); });
    server.Post("/google_game/save", formPage([&pages](const Request& form) {
                    return pages.save(form.get_param_value("_data"));
                }));
    // The path is matched after decoding, when the id may hold any character.
    server.Get(R"(/google_game/load/([\s\S]*))",
               [&pages](const Request& request, Response& response) {
                   respond(response, pages.load(request.matches[1]));
               });
    server.Post("/google_game/v3/daily", formPage([&pages](const Request& form) {
                    return pages.daily(form.get_param_value("_data"));
                }));
}

} // namespace

// One thread accepts and one answers, so the pages need no lock. Both sleep while nobody calls.
class LocalServers::Listener {
public:
    explicit Listener(const std::filesystem::path& dataDir)
        : pages_(dataDir, Settings::current().cipherKey, engine::wallClock())
    {
        server_.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(1).release(); };
        // A connection left open would hold up the next caller, and the end of the game.
        server_.set_keep_alive_max_count(1);
        server_.set_keep_alive_timeout(1);
        // By default the library lets other programs share the port.
        server_.set_socket_options([](socket_t) {});
        server_.set_tcp_nodelay(true);
        server_.set_payload_max_length(kLongestBody);
        addRoutes(server_, pages_);

        port_ = server_.bind_to_any_port(kLoopback);
        if (port_ < 0)
            return;
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            hasEnded_ = true;
        });
    }

    ~Listener()
    {
        if (!thread_.joinable())
            return;
        // A server that has not begun to listen would miss the order to stop.
        while (!server_.is_running() && !hasEnded_)
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }

    // Empty when no port could be had: the game then plays on as it does offline.
    std::string address() const
    {
        return port_ < 0 ? "" : std::string("http://") + kLoopback + ":" + std::to_string(port_);
    }

private:
    ServerPages pages_;
    httplib::Server server_;
    int port_ = -1;
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

LocalServers::LocalServers(const std::filesystem::path& dataDir)
{
    Settings& settings = Settings::current();
    for (std::string* server : {&settings.gameServer, &settings.inAppServer}) {
        if (!server->empty())
            continue;
        if (!listener_)
            listener_ = std::make_unique<Listener>(dataDir);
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
