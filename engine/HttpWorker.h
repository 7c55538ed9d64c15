// The thread behind the HTTP client. It runs all transfers side by side through libcurl, sleeps
// while there are none, and never sees a callback of the game.
#pragma once

#include "engine/Http.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class HttpWorker {
public:
    using Id = std::uint64_t;

    HttpWorker();
    ~HttpWorker();

    void start(Id id, HttpRequest request);
    void waitUntilIdle();
    std::map<Id, HttpResponse> takeAnswers();

private:
    class Transfers;

    void run(const std::stop_token& stop);

    std::unique_ptr<Transfers> transfers_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::map<Id, HttpRequest> queued_;
    std::map<Id, HttpResponse> answers_;
    std::size_t unanswered_ = 0;
    std::jthread thread_;
};

} // namespace engine
