/*
 * Numbers each request and keeps its callback on this side, while a worker made for the first
 * request carries it out; the number brings answer and callback together again.
 */
#include "engine/Http.h"

#include "engine/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback onAnswer)
{
    if (!worker_)
        worker_ = std::make_unique<HttpWorker>();
    awaited_.emplace(++sent_, std::move(onAnswer));
    worker_->start(sent_, std::move(request));
}

void HttpClient::waitUntilIdle()
{
    if (!awaited_.empty())
        worker_->waitUntilIdle();
}

void HttpClient::deliverAnswers()
{
    if (awaited_.empty())
        return;
    for (const auto& [id, response] : worker_->takeAnswers()) {
        // Out of the map before it is called, so a callback may itself send another request.
        const Callback onAnswer = std::move(awaited_.extract(id).mapped());
        if (onAnswer)
            onAnswer(response);
    }
}

} // namespace engine
