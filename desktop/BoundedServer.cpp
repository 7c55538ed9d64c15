#include "desktop/BoundedServer.h"

#include "desktop/BoundedStream.h"

#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <system_error>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Clock = BoundedServer::Clock;

// Connections taken between two readings of the requests, so that a flood of them cannot let go a
// caller whose request is on its way.
constexpr std::size_t kAcceptsAtOnce = 16;
// When no connection can be taken, as when the process has no file left, the others go on.
constexpr std::chrono::milliseconds kPauseAfterFailure{100};
// While bodies wait for the workers to answer, who do not say when they have.
constexpr std::chrono::milliseconds kLookAgain{5};
// A body that is being read brings a piece at least this often, while others wait their turn.
constexpr std::chrono::milliseconds kLeastPace{250};
constexpr std::size_t kPiece = 64 * 1024;
constexpr std::size_t kLarge = 256 * 1024;
constexpr int kUnavailable = 503;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

const char* reason(int status)
{
    using State = IncomingRequest::State;
    switch (static_cast<State>(status)) {
    case State::BadRequest:
        return "Bad Request";
    case State::Forbidden:
        return "Forbidden";
    case State::LengthRequired:
        return "Length Required";
    case State::BodyTooLarge:
        return "Payload Too Large";
    case State::UriTooLong:
        return "URI Too Long";
    case State::HeadersTooLarge:
        return "Request Header Fields Too Large";
    default:
        return "Service Unavailable";
    }
}

// Sends without waiting, which a short answer allows when nothing else was sent before.
void tell(socket_t socket, std::string_view answer)
{
    [[maybe_unused]] const auto sent =
        send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void refuse(socket_t socket, int status)
{
    tell(socket, "HTTP/1.1 " + std::to_string(status) + ' ' + reason(status) +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    shutdown(socket, SHUT_WR);
}

void hangUp(socket_t socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

// For `poll`: none is forever.
int millisecondsUntil(std::optional<Clock::time_point> time, Clock::time_point now)
{
    if (!time)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*time - now).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

} // namespace

BoundedServer::BoundedServer(const Bounds& bounds, std::string key, Now now)
    : bounds_(bounds), key_(std::move(key)), now_(now), stopped_(eventfd(0, EFD_CLOEXEC))
{
    if (stopped_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the servers' event");
    set_payload_max_length(bounds.request.longestBody);
}

BoundedServer::~BoundedServer()
{
    if (listener_ >= 0)
        close(listener_);
    close(stopped_);
}

// The socket takes no options, so no other program can share its port.
int BoundedServer::listenOnLoopback()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* const named = reinterpret_cast<sockaddr*>(&address);
    if (listener_ >= 0 && ::bind(listener_, named, length) == 0 &&
        ::listen(listener_, SOMAXCONN) == 0 && getsockname(listener_, named, &length) == 0)
        return ntohs(address.sin_port);
    if (listener_ >= 0)
        close(std::exchange(listener_, -1));
    return -1;
}

void BoundedServer::serve()
{
    std::vector<std::thread> workers;
    for (std::size_t started = 0; started < bounds_.workers; ++started)
        workers.emplace_back([this] { work(); });
    receive();
    if (listener_ >= 0)
        close(std::exchange(listener_, -1));
    {
        const std::scoped_lock lock(mutex_);
        finished_ = true;
    }
    readyOrFinished_.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void BoundedServer::stopNow()
{
    const std::uint64_t once = 1;
    [[maybe_unused]] const auto written = ::write(stopped_, &once, sizeof once);
}

// Takes connections and reads their requests until the servers stop.
void BoundedServer::receive()
{
    std::vector<Caller> waiting; // the oldest first
    std::vector<pollfd> waits;
    Clock::time_point acceptFrom{};
    while (awaitCallers(waits, waiting, acceptFrom) >= 0 || errno == EINTR) {
        if (waits[0].revents != 0)
            break;
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (waits[index + 2].revents != 0 && !hear(waiting[index]))
                waiting[index].socket = -1;
        }
        // A caller that has not asked in time is let go.
        const auto now = now_();
        std::erase_if(waiting, [this, now](const Caller& caller) {
            if (caller.socket >= 0 && now < caller.since + bounds_.timeToAsk)
                return false;
            if (caller.socket >= 0)
                letGo(caller);
            return true;
        });
        shareOutBodies(waiting, now);
        if (waits[1].revents != 0 && !admit(waiting))
            acceptFrom = now + kPauseAfterFailure;
    }
    for (const Caller& caller : waiting)
        letGo(caller);
}

// Waits for the end, a connection, or bytes or the end of time for a caller who is asking.
int BoundedServer::awaitCallers(std::vector<pollfd>& waits, const std::vector<Caller>& waiting,
                                Clock::time_point acceptFrom) const
{
    const auto now = now_();
    const bool accepting = now >= acceptFrom;
    waits.assign({{stopped_, POLLIN, 0}, {accepting ? listener_ : -1, POLLIN, 0}});
    bool bodiesWait = false;
    for (const Caller& caller : waiting) {
        bodiesWait = bodiesWait || !caller.mayRead;
        waits.push_back({caller.socket, caller.mayRead ? short{POLLIN} : short{0}, 0});
    }
    std::optional<Clock::time_point> wakeAt;
    if (!waiting.empty())
        wakeAt = waiting.front().since + bounds_.timeToAsk;
    if (bodiesWait)
        wakeAt = std::min(wakeAt.value_or(Clock::time_point::max()), now + kLookAgain);
    if (!accepting)
        wakeAt = std::min(wakeAt.value_or(acceptFrom), acceptFrom);
    return poll(waits.data(), waits.size(), millisecondsUntil(wakeAt, now));
}

// Takes the connections that have come, a few at a time; false when none can be had for now.
bool BoundedServer::admit(std::vector<Caller>& waiting)
{
    for (std::size_t taken = 0; taken < kAcceptsAtOnce; ++taken) {
        const socket_t socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ||
                   errno == ECONNABORTED;
        if (waiting.size() + handedOver_ >= bounds_.connections) {
            if (waiting.empty()) {
                refuse(socket, kUnavailable);
                hangUp(socket);
                continue;
            }
            makeRoom(waiting);
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const auto now = now_();
        waiting.push_back(
            {socket, now, IncomingRequest(bounds_.request, key_), 0, true, now + kLeastPace, 0});
    }
    return true;
}

// Reads what has come from a waiting caller; false once the caller waits no more.
bool BoundedServer::hear(Caller& caller)
{
    std::array<char, kPiece> bytes{};
    const ssize_t received = recv(caller.socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (received < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    if (received <= 0) {
        letGo(caller);
        return false;
    }
    // The rest of a refused request of the server's own client is dropped until the client has
    // read the answer and gone.
    IncomingRequest& request = caller.request;
    if (!request.isComing())
        return true;
    const bool hadHead = request.state() != IncomingRequest::State::HeadComing;
    const auto state = request.take({bytes.data(), static_cast<std::size_t>(received)});
    held_ += request.bytes().size() - caller.held;
    caller.held = request.bytes().size();
    if (state == IncomingRequest::State::Whole) {
        handOver(std::move(caller));
        return false;
    }
    if (state == IncomingRequest::State::BodyComing && !hadHead && request.awaitsContinue())
        tell(caller.socket, kContinue);
    else if (!request.isComing())
        return turnAway(caller);
    return true;
}

// Refuses the request; false once the caller waits no more. A caller who has not shown the key is
// let go once told, and nothing that he sends after it is read: one who sends without end would
// keep a core busy reading for as long as he may take to ask. The server's own client, which sends
// the rest of its request before it reads the answer, is heard out, so that it is told why rather
// than cut off.
bool BoundedServer::turnAway(const Caller& caller)
{
    refuse(caller.socket, static_cast<int>(caller.request.state()));
    if (caller.request.hasKey())
        return true;
    letGo(caller);
    return false;
}

void BoundedServer::letGo(const Caller& caller)
{
    hangUp(caller.socket);
    held_ -= caller.held;
}

std::size_t BoundedServer::heldBy(const std::vector<Caller>& waiting)
{
    std::size_t held = 0;
    for (const Caller& caller : waiting)
        held += caller.held;
    return held;
}

// Bodies are read in the order their callers came, as far as the bound on what is held allows
// with the requests being answered, and nobody is let go for the bytes of others. While some wait
// their turn, one whose body is read but who brings less than a piece of it in a while, as a
// caller who stalls or drips, is let go: on the loopback a body comes at once.
void BoundedServer::shareOutBodies(std::vector<Caller>& waiting, Clock::time_point now)
{
    std::size_t held = held_ - heldBy(waiting);
    bool othersWait = false;
    for (Caller& caller : waiting) {
        held += caller.held;
        const bool bodyComing = caller.request.state() == IncomingRequest::State::BodyComing;
        caller.mayRead = !bodyComing || held <= bounds_.heldBytes;
        if (!caller.mayRead || caller.held >= caller.heldWhenDue + kPiece) {
            caller.pieceDue = now + kLeastPace;
            caller.heldWhenDue = caller.held;
        }
        othersWait = othersWait || !caller.mayRead;
    }
    if (!othersWait)
        return;
    std::erase_if(waiting, [this, now](const Caller& caller) {
        const bool stalls = caller.mayRead && now > caller.pieceDue &&
                            caller.request.state() == IncomingRequest::State::BodyComing;
        if (stalls)
            letGo(caller);
        return stalls;
    });
}

// Lets go a caller who has been refused, or else one who has not shown the key yet, or else any: in
// each case the one who has waited longest to send all of its request. So strangers never push out
// a request of the server's own client that is on its way, and one who sends promptly is heard at
// the next look, before a flood of newer connections can take its place.
void BoundedServer::makeRoom(std::vector<Caller>& waiting)
{
    auto leaving = std::ranges::find_if(
        waiting, [](const Caller& caller) { return !caller.request.isComing(); });
    if (leaving == waiting.end())
        leaving = std::ranges::find_if(
            waiting, [](const Caller& caller) { return !caller.request.hasKey(); });
    if (leaving == waiting.end())
        leaving = waiting.begin();
    letGo(*leaving);
    waiting.erase(leaving);
}

void BoundedServer::handOver(Caller&& caller)
{
    ++handedOver_;
    {
        const std::scoped_lock lock(mutex_);
        ready_.push_back(std::move(caller));
    }
    readyOrFinished_.notify_one();
}

void BoundedServer::work()
{
    while (auto caller = nextCaller()) {
        answer(*caller);
        held_ -= caller->held;
        --handedOver_;
    }
}

// The caller handed over first; none once the servers have stopped, and those left are dropped.
std::optional<BoundedServer::Caller> BoundedServer::nextCaller()
{
    std::unique_lock lock(mutex_);
    readyOrFinished_.wait(lock, [this] { return finished_ || !ready_.empty(); });
    if (finished_) {
        for (const Caller& caller : ready_)
            hangUp(caller.socket);
        ready_.clear();
        return std::nullopt;
    }
    Caller caller = std::move(ready_.front());
    ready_.pop_front();
    return caller;
}

void BoundedServer::answer(Caller& caller)
{
    const auto answerBy = caller.since + bounds_.timeToAsk + bounds_.timeToAnswer;
    const bool isLarge = caller.held > kLarge;
    // Answering makes copies of a request, each as large again, so large ones take turns.
    std::unique_lock turn(largeRequestTurn_, std::defer_lock);
    if (isLarge)
        turn.lock();
    BoundedStream stream(caller.socket, stopped_, answerBy, now_,
                         std::move(caller.request.bytes()));
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request&) {});
    // The memory of a large request or answer would stay with the process, and the next one may be
    // long in coming. It goes back before the caller is let go, so that none of it is left once
    // the caller has all of the answer.
    if (isLarge || stream.written() > kLarge)
        malloc_trim(0);
    hangUp(caller.socket);
}

} // namespace desktop
