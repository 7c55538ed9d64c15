// The request builder and cross-promotion, against a real server on loopback.
#include "Classes/OruCrossLayer.h"
#include "Classes/OruCrossTool.h"
#include "Classes/OruHttp.h"
#include "Classes/OruUtils.h"
#include "Classes/Settings.h"
#include "desktop/StandIns.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "tests/support/FingerFixture.h"
#include "tools/playtest/PageServer.h"

using namespace engine;
using playtest::kRefusingAddress;
using playtest::PageServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives each test its own server and a way to wait for answers, shared by the tests of plain
// requests and of cross-promotion.
class RequestTest : public FingerFixture {
protected:
    // Long enough for a chain of list, picture and tracking.
    void settle()
    {
        // Each round waits for the requests under way and then runs a frame, in which their
        // answers can start the next link. A chain of more than three links would need more
        // rounds.
        for (int round = 0; round < 3; ++round) {
            http().waitUntilIdle();
            frame();
        }
    }

    desktop::StandIns standIns{""};
    PageServer server;
};

class OruHttpTest : public RequestTest {
protected:
    void send()
    {
        // Each answer is noted as status and text, so that the tests can compare order and content
        // in one list.
        OruHttp::Send([this](const HttpResponse& response, const std::string& text) {
            answers.push_back(std::to_string(response.status) + ':' + text);
        });
        settle();
    }

    std::vector<std::string> answers;
};

TEST_F(OruHttpTest, APostCarriesItsFieldsAsOneFormField)
{
    // A second SetHeader starts afresh: neither this request nor its "stale" field may reach the
    // server.
    OruHttp::SetHeader(HttpMethod::Post, server.address() + "/given-up");
    OruHttp::SetData("stale", 1);
    OruHttp::SetHeader(HttpMethod::Post, server.address() + "/save");
    OruHttp::SetData("_userid", "勇\"+&=");
    OruHttp::SetData("_savever", 3);
    send();

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method + requests[0].target, "POST/save");
    // The fields travel as indented JSON, percent-encoded into the single field _data, with
    // _platform in front and the rest in the order they were set. The quote is first escaped for
    // JSON and then encoded, giving %5C%22. Encoding +, & and = keeps them from being read as form
    // syntax.
    EXPECT_EQ(requests[0].body,
              "_data=%7B%0A"
              "%20%20%20%20%22_platform%22%3A%20%22android%22%2C%0A"
              "%20%20%20%20%22_userid%22%3A%20%22%E5%8B%87%5C%22%2B%26%3D%22%2C%0A"
              "%20%20%20%20%22_savever%22%3A%203%0A"
              "%7D");
    EXPECT_THAT(requests[0].get_param_value("_data"), testing::HasSubstr(R"("勇\"+&=")"));
}

TEST_F(OruHttpTest, AGetHasNoBodyButTheFormHeaderAndIsSentOnce)
{
    OruHttp::SetHeader(HttpMethod::Get, server.address() + "/load/7");
    send();
    // The first send used the request up, so a second one without a new SetHeader sends nothing.
    send();

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method + requests[0].target, "GET/load/7");
    EXPECT_FALSE(requests[0].has_header("Content-Length"));
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(OruHttpTest, OnlyA200AnswerHasAText)
{
    server.serve("/empty", "");
    // The explicit length of 12 keeps the zero byte in the body. The text handed to the callback
    // ends before it, hence "200:before" below.
    server.serve("/nul", std::string("before\0after", 12));
    server.serve("/created", "body", 201);
    server.serve("/broken", "body", 500);
    for (const char* path : {"/empty", "/nul", "/created", "/missing", "/broken"}) {
        OruHttp::SetHeader(HttpMethod::Get, server.address() + path);
        send();
    }
    // Without a callback of its own, a request answers to the earlier one.
    OruHttp::SetHeader(HttpMethod::Get, kRefusingAddress);
    OruHttp::Send({});
    settle();
    // The text stays empty for 201 and 500 although both had a body. Status 0 stands for a server
    // that could not be reached.
    EXPECT_THAT(answers, ElementsAre("200:", "200:before", "201:", "404:", "500:", "0:"));
}

class CrossPromotionTest : public RequestTest {
protected:
    CrossPromotionTest()
    {
        Settings::current().crossPromotionServer = server.address();
        for (const char* path : {"/11", "/12", "/13"})
            server.serve(path, resources().read("Oru/10x10.png").value());
        // A cap of 99 is out of reach for these tests, so only those that set their own meet it.
        serveList(99);
    }
    // The settings outlive the fixture, and later tests would otherwise go on with the address of
    // a server that is gone.
    ~CrossPromotionTest() override { Settings::current() = {}; }

    void serveList(int dailyCount, int platform = 1)
    {
        const auto entry = [this](int index) {
            // The index doubles as the picture's path, so the requested paths show which game was
            // chosen.
            return OruUtils::format(R"({"_idx": %d, "_img": "%s/%d", "_download": "market://%d"})",
                                    index, server.address(), index, index);
        };
        server.serve("/",
                     OruUtils::format(
                         R"({"info": {"_dailycount": %d, "_platform": %d}, "data": [%s,%s,%s]})",
                         dailyCount, platform, entry(11), entry(12), entry(13)));
    }

    // Asks for an overlay, closes it with that button, and gives what the server was asked.
    std::vector<std::string> visit(std::string_view button)
    {
        OruCrossTool::RequestCrossData("game");
        settle();
        // The button can only be tapped when the overlay is up, so a successful tap counts as one
        // showing.
        shown += tapButton(button) ? 1 : 0;
        settle();
        EXPECT_EQ(OruCrossLayer::getInstance(), nullptr);
        std::vector<std::string> targets;
        // Taking the requests also empties the server's record, so each visit reports only its
        // own.
        for (const auto& request : server.takeRequests())
            targets.push_back(request.target);
        return targets;
    }
    std::string pictureOfVisit(std::string_view button)
    {
        const auto targets = visit(button);
        // The list is asked for first and the picture second; a visit that stops at the list has
        // no second target.
        return targets.size() > 1 ? targets[1] : "none";
    }

    int shown = 0;
};

TEST_F(CrossPromotionTest, ShowsAndClicksAreTracked)
{
    constexpr char kList[] = "/?gameid=game&platform=android";
    constexpr char kShow[] = "/track?gameid=game&track=show&platform=android";
    constexpr char kClick[] = "/track?gameid=game&track=click&platform=android";
    // The first turn falls to the second entry, 12. Declining it reports only the showing, while
    // accepting 13 also reports the click and stores its flag.
    EXPECT_THAT(visit("NO"), ElementsAre(kList, "/12", kShow));
    EXPECT_THAT(visit("OK"), ElementsAre(kList, "/13", kShow, kClick));
    EXPECT_FALSE(store().getBool("12_idx"));
    EXPECT_TRUE(store().getBool("13_idx"));
}

TEST_F(CrossPromotionTest, GamesTakeTurnsUntilEachIsAccepted)
{
    std::string pictures;
    // 12, 13 and 11 are declined in turn, then 12 is accepted and drops out. 13 is declined, 11
    // accepted, and 13 follows again because 12 is skipped. Once 13 is accepted too, the last
    // visit finds no game.
    for (const char* button : {"NO", "NO", "NO", "OK", "NO", "OK", "OK", "OK"})
        pictures += pictureOfVisit(button);
    EXPECT_EQ(pictures, "/12/13/11/12/13/11/13none");
}

TEST_F(CrossPromotionTest, TheDailyCapLetsOneMoreThroughAndEndsWithTheDay)
{
    std::tm newYear{};
    newYear.tm_year = 126;
    newYear.tm_mday = 1;
    // Noon keeps the date clear of midnight, so that adding 24 hours lands on the next day even if
    // the clocks change.
    newYear.tm_hour = 12;
    wallClock().set(std::mktime(&newYear));
    serveList(2);
    for (int round = 0; round < 4; ++round)
        visit("NO");
    // With a cap of 2, the stored counts 0, 1 and 2 each let a showing through and 3 stops the
    // fourth visit.
    EXPECT_EQ(shown, 3);
    // The key is built from the raw calendar fields: year 126, month 00 counted from zero, day 01.
    // A new day gives a new key, so its count begins at 0 with nothing to reset.
    EXPECT_EQ(store().getInt("1260001_dailycount"), 3);

    wallClock().advance(24 * 3600);
    visit("NO");
    EXPECT_EQ(shown, 4);
}

TEST_F(CrossPromotionTest, AListThatIsOffOrUnusableShowsAndStoresNothing)
{
    // Platform 0 switches the promotion off although the rest of the list is valid.
    serveList(99, 0);
    visit("NO");
    // These fail at successive depths: no JSON, a root that is no object, a missing cap, data that
    // is no array, and entries without usable fields.
    for (const char* list :
         {"", "<html>", "[]", R"({"info": {"_platform": 1}, "data": [{"_idx": 1}]})",
          R"({"info": {"_dailycount": 9, "_platform": 1}, "data": 5})",
          R"({"info": {"_dailycount": 9, "_platform": 1}, "data": [7, {}]})"}) {
        server.serve("/", list);
        visit("NO");
    }
    Settings::current().crossPromotionServer = kRefusingAddress;
    visit("NO");
    EXPECT_EQ(shown, 0);
    // The store must stay empty as well: an unusable list may not use up a turn or count towards
    // the day.
    EXPECT_THAT(store().values(), IsEmpty());
}

TEST_F(CrossPromotionTest, EachFailedAnswerLogsOneLineThatSaysWhatWentWrong)
{
    server.serve("/created", "{}", 201);
    server.serve("/broken", "{}", 500);
    const std::pair<std::string, std::string> answers[] = {
        {kRefusingAddress, "OruCrossTool !response"},
        {server.address() + "/created",
         "OruCrossTool response->getResponseCode() != 200 code : 201"},
        {server.address() + "/missing",
         "OruCrossTool response->getResponseCode() != 200 code : 404"},
        {server.address() + "/broken",
         "OruCrossTool response->getResponseCode() != 200 code : 500"},
    };
    for (const auto& [address, line] : answers) {
        Settings::current().crossPromotionServer = address;
        testing::internal::CaptureStderr();
        OruCrossTool::RequestCrossData("game");
        settle();
        std::vector<std::string> logged;
        // Other parts may write to the error stream too, so only lines with this prefix are
        // compared, and there must be exactly one.
        for (const std::string& text :
             OruUtils::split(testing::internal::GetCapturedStderr(), '\n'))
            if (text.starts_with("OruCrossTool"))
                logged.push_back(text);
        EXPECT_THAT(logged, ElementsAre(line)) << address;
    }
}

TEST_F(CrossPromotionTest, APictureThatFailsShowsNothing)
{
    // Three ways to fail: bytes that are no picture, a good picture sent with status 500, and an
    // empty body.
    server.serve("/12", "not a picture");
    server.serve("/13", resources().read("Oru/10x10.png").value(), 500);
    server.serve("/11", "");
    for (const char* picture : {"/12", "/13", "/11"})
        EXPECT_THAT(visit("NO"), ElementsAre(testing::_, picture));
    EXPECT_EQ(shown, 0);
}

} // namespace
