// One connection of the stand-in servers as their HTTP library reads and writes it, once its
// request has come whole. The library reads that request again, and nothing more from the
// connection; a write waits no later than the time by which the answer must have gone, and not
// once the servers have stopped.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace desktop {

class BoundedStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // `stopped` is an event that is set when the servers stop; `now` reads the servers' clock.
    BoundedStream(socket_t socket, int stopped, Clock::time_point answerBy,
                  Clock::time_point (*now)(), std::string request);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

    // How much of the answer was written.
    std::size_t written() const { return written_; }

private:
    bool await(short events) const;

    socket_t socket_;
    int stopped_;
    Clock::time_point answerBy_;
    Clock::time_point (*now_)();
    // The request, until the library has read all of it.
    std::string request_;
    std::size_t unread_ = 0;
    std::size_t written_ = 0;
};

} // namespace desktop
