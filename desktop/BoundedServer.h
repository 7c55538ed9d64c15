// An HTTP server on which no caller can hold on for long: each connection carries one request,
// which must have arrived whole within a few seconds and be answered within a few more, and
// stopping cuts every connection at once. So a slow or silent client neither keeps other callers
// waiting nor holds up the end of the game.
#pragma once

#include <httplib.h>

#include <chrono>

namespace desktop {

class BoundedServer : public httplib::Server {
public:
    using Duration = std::chrono::steady_clock::duration;

    BoundedServer(Duration timeToAsk, Duration timeToAnswer);
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;
    ~BoundedServer() override;

    // Stops listening, and drops the callers being served and those waiting to be.
    void stopNow();

private:
    bool process_and_close_socket(socket_t socket) override;

    Duration timeToAsk_;
    Duration timeToAnswer_;
    int stopped_; // an event that is set for good by `stopNow`
};

} // namespace desktop
