// A server on loopback that answers as it is told to, well or badly, and keeps the requests.
//
//     server.serve("/google_game/save", R"({"_success": false})");
//     pointGameAt(server.address());
//     pointGameAt(server.addressWith(Fault::Garbage));
#pragma once

#include <httplib.h>

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace playtest {

inline constexpr char kRefusingAddress[] = "http://127.0.0.1:1";

enum class Fault { Down, Status500, Nothing, Garbage, WrongTypes };
inline constexpr std::array kAllFaults = {Fault::Down, Fault::Status500, Fault::Nothing,
                                          Fault::Garbage, Fault::WrongTypes};

// Sends the game's requests for both of its servers there, until the game is closed.
void pointGameAt(const std::string& address);

class PageServer {
public:
    // Runs on the server's thread.
    using Page = std::function<std::string(const httplib::Request&)>;

    PageServer();
    ~PageServer();

    // Has the pages given to `serve`, and 404 for any other.
    const std::string& address() const { return address_; }
    void serve(const std::string& path, std::string body, int status = 200);
    void serve(const std::string& path, Page page, int status = 200);

    // Every request to this address fails in that way.
    std::string addressWith(Fault fault) const;

    std::vector<httplib::Request> takeRequests();

private:
    struct Answer {
        Page page;
        int status;
    };

    void answer(const httplib::Request& request, httplib::Response& response);
    void addFaults();

    std::mutex mutex_;
    std::map<std::string, Answer> pages_;
    std::vector<httplib::Request> requests_;
    httplib::Server server_;
    std::string address_;
    std::jthread thread_;
};

} // namespace playtest
