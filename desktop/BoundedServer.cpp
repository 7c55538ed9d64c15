#include "desktop/BoundedServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

void describe(const sockaddr_storage& address, std::string& ip, int& port)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
        port = ntohs(inet6.sin6_port);
    }
    ip = text.data();
}

// One connection as the library reads and writes it. A read waits no later than the time by which
// the request must have come, a write no later than the time by which the answer must have gone,
// and neither once the server has stopped.
class BoundedStream : public httplib::Stream {
public:
    BoundedStream(socket_t socket, int stopped, Clock::time_point askBy, Clock::time_point answerBy)
        : socket_(socket), stopped_(stopped), askBy_(askBy), answerBy_(answerBy)
    {}

    bool is_readable() const override { return unread_ < buffered_ || await(POLLIN, askBy_); }
    bool is_writable() const override { return await(POLLOUT, answerBy_); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (unread_ == buffered_) {
            if (!is_readable())
                return -1;
            const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (received <= 0)
                return received;
            unread_ = 0;
            buffered_ = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, buffered_ - unread_);
        std::memcpy(bytes, buffer_.data() + unread_, taken);
        unread_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        if (!is_writable())
            return -1;
        return send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        describe(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        describe(address, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    // True when the socket is ready for `events` before `deadline` and the server runs on.
    bool await(short events, Clock::time_point deadline) const
    {
        std::array<pollfd, 2> waits{{{socket_, events, 0}, {stopped_, POLLIN, 0}}};
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            const int ready = poll(waits.data(), waits.size(), static_cast<int>(left.count()));
            if (ready > 0)
                return waits[1].revents == 0 && (waits[0].revents & events) != 0;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    socket_t socket_;
    int stopped_;
    Clock::time_point askBy_;
    Clock::time_point answerBy_;
    std::array<char, 4096> buffer_{};
    std::size_t unread_ = 0;
    std::size_t buffered_ = 0;
};

} // namespace

BoundedServer::BoundedServer(Duration timeToAsk, Duration timeToAnswer)
    : timeToAsk_(timeToAsk), timeToAnswer_(timeToAnswer), stopped_(eventfd(0, EFD_CLOEXEC))
{
    if (stopped_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the servers' event");
}

BoundedServer::~BoundedServer()
{
    close(stopped_);
}

void BoundedServer::stopNow()
{
    const std::uint64_t once = 1;
    [[maybe_unused]] const auto written = ::write(stopped_, &once, sizeof once);
    stop();
}

bool BoundedServer::process_and_close_socket(socket_t socket)
{
    const auto askBy = Clock::now() + timeToAsk_;
    BoundedStream stream(socket, stopped_, askBy, askBy + timeToAnswer_);
    bool closed = false;
    const bool served = process_request(stream, true, closed, [](httplib::Request&) {});
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace desktop
