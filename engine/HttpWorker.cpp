/*
 * Carries out requests side by side on one thread, through a libcurl multi handle. A request is
 * queued under the mutex and the thread woken; its loop hands the queue to the transfers, moves
 * them on, files those that ended as answers and sleeps until there is more to do. The queue, the
 * answers and the count of unanswered requests are shared under the mutex. The transfers need no
 * lock, since while the loop runs other threads do no more than wake them.
 */
#include "engine/HttpWorker.h"

#include <curl/curl.h>

#include <utility>

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = std::size_t{16} << 20;
constexpr int kLongestSleepMs = 60'000;
constexpr const char* kProtocols = "http,https";

bool isOnThisMachine(std::string_view url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// One request on its way.
class Transfer {
public:
    Transfer(HttpWorker::Id id, HttpRequest request) : id_(id), request_(std::move(request))
    {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_TIMEOUT, kTransferSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // A connection kept open would hold up a server in this process when it shuts down.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &body_);
        if (isOnThisMachine(request_.url))
            set(CURLOPT_PROXY, "");
        // libcurl keeps the pointer and not a copy, so the body must live as long as the handle.
        // With its size given apart, a body that holds NUL bytes goes out whole.
        if (request_.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const std::string& header : request_.headers)
            headers_ = curl_slist_append(headers_, header.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
    }
    // The handle holds pointers into this object, so it must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    HttpWorker::Id id() const { return id_; }
    CURL* handle() const { return handle_; }

    // Moves the body out, so it is to be called once. A failed transfer gives status 0 and no
    // body; a 404 keeps its status and body but does not count as succeeded.
    HttpResponse finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return {};
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return {status >= 200 && status <= 299, status, std::move(body_)};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a number must come as the very type
    // that the option reads: 1L, not 1.
    template <class T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(handle_, option, value);
    }

    // Taking less than was offered fails the transfer.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // A body of exactly 16 MiB still passes; with one byte more the transfer ends in an error,
        // and finish() leaves out what had been gathered.
        if (body.size() + count > kLargestBody)
            return 0;
        body.append(bytes, count);
        return count;
    }

    HttpWorker::Id id_;
    HttpRequest request_;
    std::string body_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

} // namespace

// The transfers under way. Only `wake` may be called from another thread.
class HttpWorker::Transfers {
public:
    Transfers()
    {
        // A static local is set once in the process, however many workers are made, and here
        // before the first handle.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers()
    {
        // Each handle leaves the multi handle before it is cleaned up, which happens when the map
        // is destroyed after this body.
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void add(Id id, HttpRequest request)
    {
        auto transfer = std::make_unique<Transfer>(id, std::move(request));
        CURL* handle = transfer->handle();
        // Keyed by the curl handle, as that is what the message of an ended transfer names.
        running_.emplace(handle, std::move(transfer));
        curl_multi_add_handle(multi_, handle);
    }

    // Moves every transfer on as far as it goes without waiting, and gives those that have ended.
    std::map<Id, HttpResponse> advance()
    {
        std::map<Id, HttpResponse> ended;
        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            const auto transfer = std::move(running_.extract(message->easy_handle).mapped());
            // The result is read before the handle is removed, since the message does not outlive
            // the removal. The transfer itself is destroyed at the end of this turn, after both.
            ended.emplace(transfer->id(), transfer->finish(message->data.result));
            curl_multi_remove_handle(multi_, transfer->handle());
        }
        return ended;
    }

    // Ends early when a socket has work or on a wake-up. One sent before the sleep begins still
    // counts, so a request queued just after the queue was emptied does not wait out the minute.
    void sleep() { curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr); }
    void wake() { curl_multi_wakeup(multi_); }

private:
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

// The thread is the last member, so it starts when all that it uses exists, and is joined before
// any of it is destroyed.
HttpWorker::HttpWorker()
    : transfers_(std::make_unique<Transfers>()),
      thread_([this](const std::stop_token& stop) { run(stop); })
{}

HttpWorker::~HttpWorker()
{
    // The stop is asked for before the wake-up; the other way round, the thread could wake, see no
    // stop and go back to sleep.
    thread_.request_stop();
    transfers_->wake();
}

void HttpWorker::start(Id id, HttpRequest request)
{
    const std::lock_guard lock(mutex_);
    queued_.emplace(id, std::move(request));
    ++unanswered_;
    transfers_->wake();
}

void HttpWorker::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unanswered_ == 0; });
}

std::map<HttpWorker::Id, HttpResponse> HttpWorker::takeAnswers()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

void HttpWorker::run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        for (auto& [id, request] : std::exchange(queued_, {}))
            transfers_->add(id, std::move(request));
        // Unlocked while the transfers move on, so that queueing and collecting need not wait for
        // them.
        lock.unlock();

        auto ended = transfers_->advance();

        lock.lock();
        // Counted before the merge, which empties the map. Both happen under one lock, so whoever
        // waited for zero finds the answers in place.
        unanswered_ -= ended.size();
        answers_.merge(ended);
        lock.unlock();
        idle_.notify_all();

        transfers_->sleep();
    }
}

} // namespace engine
