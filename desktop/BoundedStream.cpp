/*
 * Gives the HTTP library a request that already lies in memory and sends its answer over the
 * socket. Reads copy from the buffer and never touch the connection, while writes alternate
 * between waiting in `await` and sending without blocking. That wait watches the socket and the
 * stop event together against a fixed deadline, so it bounds every write.
 */
#include "desktop/BoundedStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace desktop {
namespace {

// For any other family, as when the address stays zeroed because the socket call failed, `ip`
// becomes empty and `port` keeps its value.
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

} // namespace

BoundedStream::BoundedStream(socket_t socket, int stopped, Clock::time_point answerBy,
                             Clock::time_point (*now)(), std::string request)
    : socket_(socket), stopped_(stopped), answerBy_(answerBy), now_(now),
      request_(std::move(request))
{}

bool BoundedStream::is_readable() const
{
    return unread_ < request_.size();
}

bool BoundedStream::is_writable() const
{
    return await(POLLOUT);
}

ssize_t BoundedStream::read(char* bytes, size_t size)
{
    // A 10-byte request read 4 bytes at a time gives 4, 4, 2 and then 0, the end of the stream.
    const std::size_t taken = std::min(size, request_.size() - unread_);
    std::memcpy(bytes, request_.data() + unread_, taken);
    unread_ += taken;
    // The library keeps what it needs, and a body may be large.
    if (unread_ == request_.size()) {
        // Swapping frees the memory, which `clear` would keep. The offset must go back to 0 with
        // it, or the subtraction above would wrap around.
        std::string().swap(request_);
        unread_ = 0;
    }
    return static_cast<ssize_t>(taken);
}

ssize_t BoundedStream::write(const char* bytes, size_t size)
{
    while (true) {
        if (!is_writable())
            return -1;
        // May send only a part, and the count tells the caller where to go on. Without
        // MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE.
        const ssize_t sent = send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0)
            written_ += static_cast<std::size_t>(sent);
        if (sent >= 0 || (errno != EAGAIN && errno != EINTR))
            return sent;
    }
}

void BoundedStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    describe(address, ip, port);
}

void BoundedStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    describe(address, ip, port);
}

// True when the socket is ready for `events` before the answer is due and the servers run on.
bool BoundedStream::await(short events) const
{
    std::array<pollfd, 2> waits{{{socket_, events, 0}, {stopped_, POLLIN, 0}}};
    while (true) {
        // Worked out afresh each round, so interruptions don't extend the deadline. Rounding up
        // turns 0.4 ms into 1, where 0 would make `poll` spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(answerBy_ - now_());
        if (left.count() <= 0)
            return false;
        const int ready = poll(waits.data(), waits.size(), static_cast<int>(left.count()));
        // The stop event wins even when the socket is ready too.
        if (ready > 0)
            return waits[1].revents == 0 && (waits[0].revents & events) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace desktop
