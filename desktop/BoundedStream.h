// One connection of the stand-in servers as their HTTP library reads and writes it, once the head
// of its request has come. The library first reads that head again, then the rest from the
// connection, up to a bound; a read waits no later than the time by which the request must have
// come, a write no later than the time by which the answer must have gone, and neither once the
// servers have stopped.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace desktop {

class BoundedStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    struct Deadlines {
        Clock::time_point askBy;
        Clock::time_point answerBy;
    };

    // `stopped` is an event that is set when the servers stop. `head` holds what has been read
    // already; at most `longestRest` bytes more are read from the connection.
    BoundedStream(socket_t socket, int stopped, Deadlines deadlines, std::string head,
                  std::size_t longestRest);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

    // How much was read from the connection after the head.
    std::size_t received() const { return received_; }

private:
    bool await(short events, Clock::time_point deadline) const;
    bool receive();

    socket_t socket_;
    int stopped_;
    Deadlines deadlines_;
    std::size_t leftToReceive_;
    std::size_t received_ = 0;
    // What was read but not yet handed on: first the head, then each piece of the rest in turn.
    std::string buffer_;
    std::size_t unread_ = 0;
};

} // namespace desktop
