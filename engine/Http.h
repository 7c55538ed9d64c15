// The HTTP client. Transfers run off the game thread, with time-outs and certificate checks, for
// http and https only; each answer arrives on the game thread at the start of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::vector<std::string> headers{};
    std::string body{};
};

struct HttpResponse {
    bool succeeded = false; // an answer came, with a status from 200 to 299
    long status = 0;        // 0 when none came
    std::string body{};

    bool isOk() const { return succeeded && status == 200; }
    // The body up to its first NUL byte.
    std::string text() const { return body.substr(0, body.find('\0')); }
};

class HttpWorker;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Abandons the transfers under way; their callbacks are never called.
    ~HttpClient();

    void send(HttpRequest request, Callback onAnswer = {});
    // Blocks until every transfer has ended; the answers still arrive with the next frame.
    void waitUntilIdle();

    // For the engine: calls back for the transfers that have ended, in the order sent.
    void deliverAnswers();

private:
    std::map<std::uint64_t, Callback> awaited_;
    std::uint64_t sent_ = 0;
    std::unique_ptr<HttpWorker> worker_; // started by the first request
};

HttpClient& http();

} // namespace engine
