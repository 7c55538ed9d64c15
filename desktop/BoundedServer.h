// An HTTP server on which no caller can hold on for long or make it keep much: each connection
// carries one request, which must have come whole within a few seconds of connecting and be
// answered within a few more, and stopping cuts every connection at once. One thread takes the
// connections and reads their requests side by side, heads and bodies, so that a silent or slow
// caller keeps no other waiting, and refuses a request that outgrows its bounds as HTTP does. Only
// a whole request goes on to the few workers that answer. When too many connections are open, the
// caller who has waited longest to send all of its request is let go to make room. Bodies are
// read in the order their callers came, as far as a bound on the bytes held allows, and the rest
// wait their turn; while they do, a caller whose body is read but who does not keep sending it is
// let go. Only callers who put the server's key before their targets are heard: the others are
// refused at their request lines and let go once told, and nothing more of theirs is read.
#pragma once

#include "desktop/IncomingRequest.h"

#include <httplib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace desktop {

class BoundedServer : public httplib::Server {
public:
    using Clock = std::chrono::steady_clock;
    // Where the servers read the time from: the steady clock, or in tests one that they set.
    using Now = Clock::time_point (*)();

    struct Bounds {
        Clock::duration timeToAsk;    // from connecting to the whole request
        Clock::duration timeToAnswer; // and then to the whole answer
        std::size_t workers;
        std::size_t connections; // open at once
        std::size_t heldBytes;   // of the requests being read and answered, all together
        IncomingRequest::Bounds request;
    };

    // `key` is a secret of the server's own client, as a part of its address.
    BoundedServer(const Bounds& bounds, std::string key, Now now = Clock::now);
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;
    ~BoundedServer() override;

    // Listens on a free port of 127.0.0.1 and returns it, or -1 when none can be had.
    int listenOnLoopback();
    // Serves, on the calling thread and the workers, until `stopNow`; returns once every caller
    // has been let go.
    void serve();
    // Stops listening, and drops the callers being served and those waiting to be. From any
    // thread, before `serve` or while it runs.
    void stopNow();

private:
    // A connection whose request is coming, or whose rest is read and dropped after the refusal of
    // a request with the key, or which waits for a worker with its request whole.
    struct Caller {
        socket_t socket;
        Clock::time_point since;
        IncomingRequest request;
        std::size_t held = 0; // bytes of the request, as counted in `held_`
        // Whether its body may be read now, and since when it has not brought a piece of it.
        bool mayRead = true;
        Clock::time_point pieceDue;
        std::size_t heldWhenDue = 0;
    };

    void receive();
    int awaitCallers(std::vector<pollfd>& waits, const std::vector<Caller>& waiting,
                     Clock::time_point acceptFrom) const;
    bool admit(std::vector<Caller>& waiting);
    bool hear(Caller& caller);
    bool turnAway(const Caller& caller);
    void letGo(const Caller& caller);
    static std::size_t heldBy(const std::vector<Caller>& waiting);
    void shareOutBodies(std::vector<Caller>& waiting, Clock::time_point now);
    void makeRoom(std::vector<Caller>& waiting);
    void handOver(Caller&& caller);
    void work();
    std::optional<Caller> nextCaller();
    void answer(Caller& caller);

    Bounds bounds_;
    std::string key_;
    Now now_;
    socket_t listener_ = -1;
    int stopped_;                             // an event that is set for good by `stopNow`
    std::atomic<std::size_t> handedOver_ = 0; // to the workers, and not closed yet
    std::atomic<std::size_t> held_ = 0;       // bytes of requests, read or handed over
    std::mutex mutex_;
    std::mutex largeRequestTurn_;
    std::condition_variable readyOrFinished_;
    std::deque<Caller> ready_;
    bool finished_ = false;
};

} // namespace desktop
