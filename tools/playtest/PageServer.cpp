/*
 * Answers the game's requests on a thread of its own, either from a table of scripted pages or
 * with a fixed failure picked by the start of the path. The constructor sets up all routes, binds
 * a port and returns only once the server is running. The caller's thread and the server's share
 * the pages and the kept requests under one mutex. The failure routes touch neither, so what is
 * asked of them is not kept.
 */
#include "tools/playtest/PageServer.h"

#include "Classes/Settings.h"
#include "desktop/Cipher.h"

#include <stdexcept>
#include <utility>

using httplib::Request;
using httplib::Response;

namespace playtest {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kPlainText[] = "text/plain";

// Starts as JSON, breaks off inside a word and goes on with bytes that UTF-8 never contains.
constexpr char kGarbage[] = "{\"_success\": tru\xff\xfe<html>\x01";
// Every member that the game reads, from any page.
constexpr char kWrongTypes[] = R"({
    "_success": "true", "_savever": "7", "_savedata": {},
    "_received": true, "_type": "3", "_count": 1.5, "_code": 4, "_valid": [],
    "_rewardlist": {"_reward": 10, "_type": 1},
    "_userdata": {"_day": "1", "_type": true, "_reward": "10", "_vip": null}
})";

std::string pathOf(Fault fault)
{
    // The number is the place in the enum: `Fault::Garbage` gives "/fault3".
    return "/fault" + std::to_string(static_cast<int>(fault));
}

} // namespace

void pointGameAt(const std::string& address)
{
    Settings::current().gameServer = address;
    Settings::current().inAppServer = address;
}

PageServer::PageServer()
{
    // httplib takes the first route that matches, in the order they were added. The catch-all
    // below would swallow the failure routes if it came first.
    addFaults();
    const auto scripted = [this](const Request& request, Response& response) {
        answer(request, response);
    };
    // Each connection is closed after one answer, so that an idle one does not keep a worker
    // thread busy.
    server_.Get(".*", scripted).Post(".*", scripted).set_keep_alive_max_count(1);

    // Bound before the thread starts, because the address needs the port that the system picked.
    const int port = server_.bind_to_any_port(kLoopback);
    if (port < 0)
        throw std::runtime_error("no port is free for the page server");
    address_ = std::string("http://") + kLoopback + ":" + std::to_string(port);
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    // `stop` does nothing on a server that is not yet running, so an early destruction would
    // otherwise wait for the thread for ever.
    while (!server_.is_running())
        std::this_thread::yield();
}

PageServer::~PageServer()
{
    // The thread listens until it is told to stop here. As the last member it is joined first,
    // while the server, the pages and the mutex still exist.
    server_.stop();
}

void PageServer::addFaults()
{
    const auto add = [this](const std::string& path, const std::string& body, int status = 200) {
        const auto fail = [body, status](const Request&, Response& response) {
            response.status = status;
            response.set_content(body, kPlainText);
        };
        server_.Get(path + "/.*", fail).Post(path + "/.*", fail);
    };
    // A body that would do, to catch a caller that looks past the status.
    add(pathOf(Fault::Status500), R"({"_success": true, "_savever": 7, "_savedata": "{}"})", 500);
    add(pathOf(Fault::Nothing), "");
    add(pathOf(Fault::Garbage), kGarbage);
    // The in-app server's answers are enciphered.
    add(pathOf(Fault::WrongTypes) + "/inapp",
        desktop::Cipher(Settings::current().cipherKey).encrypt(kWrongTypes).value_or(""));
    // Must follow the in-app route, since "/fault4/.*" also matches all that is below
    // "/fault4/inapp".
    add(pathOf(Fault::WrongTypes), kWrongTypes);
}

std::string PageServer::addressWith(Fault fault) const
{
    // `Down` has no route: the connection itself must fail.
    return fault == Fault::Down ? kRefusingAddress : address_ + pathOf(fault);
}

void PageServer::serve(const std::string& path, std::string body, int status)
{
    serve(
        path, [body = std::move(body)](const Request&) { return body; }, status);
}

void PageServer::serve(const std::string& path, Page page, int status)
{
    const std::lock_guard lock(mutex_);
    pages_[path] = {std::move(page), status};
}

void PageServer::answer(const Request& request, Response& response)
{
    // Held while the page function runs, so a page must not call `serve` or `takeRequests` on this
    // server: the mutex is not recursive.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto found = pages_.find(request.path);
    const bool exists = found != pages_.end();
    response.status = exists ? found->second.status : 404;
    response.set_content(exists ? found->second.page(request) : "not found", kPlainText);
}

std::vector<Request> PageServer::takeRequests()
{
    const std::lock_guard lock(mutex_);
    // Leaves the list empty, so each request is handed out once.
    return std::exchange(requests_, {});
}

} // namespace playtest
