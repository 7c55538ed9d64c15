/*
 * Sends requests to a small server on the loopback address and checks what the client hands back.
 * The server runs on a thread of its own, and its routes provoke different outcomes: an echo, a
 * chosen status, a redirect, a body too long to be accepted or a long silence. Answers reach their
 * callbacks while the engine steps, so a test sends, waits and then steps.
 */
#include "engine/Http.h"

#include "engine/Engine.h"
#include "tools/playtest/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

using playtest::eventually;
using namespace engine;
using testing::ElementsAre;

namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest()
    {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        server_.Post("/echo", [](Request request, Response response) {
            response.set_content(request.get_header_value("X-Hero") + request.body, "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [](Request request, Response response) {
            response.status = std::stoi(request.matches[1]);
        });
        server_.Get("/redirect", [](Request request, Response response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server_.Get("/endless", [](Request, Response response) {
            response.set_content(std::string(std::size_t{17} << 20, 'x'), "text/plain");
        });
        // Holds the request until the destructor fulfils the promise. The future is shared because
        // the handler has to be copyable.
        server_.Get("/slow", [released = release_.get_future().share()](Request, Response) {
            released.wait();
        });
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        eventually([this] { return server_.is_running(); });
    }
    ~HttpTest() override
    {
        // This comes before stopping, or a handler still waiting for it would keep the server from
        // shutting down.
        release_.set_value();
        server_.stop();
    }

    HttpResponse fetch(HttpRequest request)
    {
        // The status -1 comes with no real answer, so it shows that the callback has not run.
        // Going idle ends the transfer, but the step delivers the answer, and must do so before
        // this local goes away.
        HttpResponse answer{.status = -1};
        http().send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        http().waitUntilIdle();
        EXPECT_EQ(answer.status, -1) << "answered between frames";
        engine->step(0);
        return answer;
    }

    std::optional<Engine> engine{std::in_place};
    std::string base;

private:
    std::promise<void> release_;
    httplib::Server server_;
    // Declared last, so that it is joined before the server is destroyed.
    std::jthread thread_;
};

TEST_F(HttpTest, PostsHeadersAndEveryByteOfTheBody)
{
    const HttpResponse answer = fetch({.method = HttpMethod::Post,
                                       .url = base + "/echo",
                                       .headers = {"X-Hero: roku"},
                                       .body = std::string("za\0ne", 5)});
    EXPECT_TRUE(answer.isOk());
    EXPECT_EQ(answer.body, std::string("rokuza\0ne", 9));
    // As text the body ends at the zero byte, though all 9 bytes arrived.
    EXPECT_EQ(answer.text(), "rokuza");
}

TEST_F(HttpTest, SucceedsOnlyOnAGoodStatusFromTheWeb)
{
    const struct {
        std::string url;
        bool succeeded;
        long status;
    } cases[] = {
        {base + "/status/204", true, 204},
        {base + "/status/500", false, 500},
        {base + "/redirect?to=/status/200", true, 200},
        {base + "/redirect?to=file:///etc/passwd", false, 0},
        {base + "/endless", false, 0},
        {"file:///etc/passwd", false, 0},
        {"http://127.0.0.1:1/", false, 0},
        {"/no/host", false, 0},
    };
    // Status 0 means that no answer was accepted, even where a redirect or part of a body had
    // come. A 500 keeps its status but is no success.
    for (const auto& expected : cases) {
        const HttpResponse answer = fetch({.url = expected.url});
        EXPECT_EQ(answer.succeeded, expected.succeeded) << expected.url;
        EXPECT_EQ(answer.status, expected.status) << expected.url;
        EXPECT_EQ(answer.body, "") << expected.url;
    }
}

TEST_F(HttpTest, ASlowServerHoldsUpNeitherFramesNorOtherAnswersNorTheEnd)
{
    std::vector<std::thread::id> answeredOn;
    const auto note = [&](const HttpResponse&) {
        answeredOn.push_back(std::this_thread::get_id());
    };
    http().send({.url = base + "/slow"}, note);
    http().send({.url = base + "/status/200"}, note);
    eventually([&] {
        engine->step(0);
        return !answeredOn.empty();
    });
    // The slow request is still open, as the fixture's destructor alone lets it go. The reset must
    // return all the same, without calling back for it.
    engine.reset();
    EXPECT_THAT(answeredOn, ElementsAre(std::this_thread::get_id()));
}

} // namespace
