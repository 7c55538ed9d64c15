/*
 * Tests saving the game to the server and loading it back through the menu's CLOUDSAVE and
 * CLOUDLOAD buttons. confirm() taps one of them and answers the question with yes,
 * answerLoadWith() and server.serve() fix what comes back, and versionSent() reads what the game
 * sent. A successful load leads through the title into a new game scene, so tests that play on
 * afterwards go through awaitRestart() first. After refused answers the store is compared with the
 * prepared values, because a failed save or load must leave the game as it was.
 */
#include "Classes/Json.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tests/Classes/popups/OnlineTest.h"
#include "tests/support/Files.h"
#include "tests/support/WatchedActivity.h"

using namespace playtest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kSavePage[] = "/google_game/save";
constexpr char kSaved[] = "データをサーバーに保存しました。";
constexpr char kLoaded[] = "データを読み込みました。";
constexpr char kNoData[] = "サーバーに保存された\nデータがありません。";
constexpr char kNotSaved[] = "サーバーの不具合で\nデータを保存できませんでした。";
constexpr char kNotLoaded[] = "サーバーの不具合で\nデータを読み込めませんでした。";

class CloudSaveTest : public OnlineTest {
protected:
    void confirm(std::string_view menuButton)
    {
        game.tap(menuButton);
        ask(kYes);
    }

    void answerLoadWith(const std::string& answer)
    {
        pointGameAt(server.address());
        // The player id is part of the path and is read at the time of this call, so a test that
        // changes the id has to do so beforehand.
        server.serve("/google_game/load/" + OruGooglePlay::GetGameCenterId(), answer);
    }

    void awaitRestart()
    {
        // The title has to be up already when this is called; the wait covers the rest of the way
        // into the new game scene.
        EXPECT_EQ(scene(), "title");
        game.waitUntil([this] { return scene() == "game"; });
    }

    std::optional<int> versionSent()
    {
        const auto requests = server.takeRequests();
        // back() picks the latest request, so at least one must have arrived since the requests
        // were last taken.
        return json::integer(json::parse(requests.back().get_param_value("_data")), "_savever");
    }
};

TEST_F(CloudSaveTest, ALoadBringsTheSavedGameBack)
{
    prepare({{"k_cd", "5"}, {"k_de", "2"}, {"k_gh", "12"}, {"k_qr", "OLDCODE"}});
    startInMenu();
    confirm("CLOUDLOAD");
    expectMessage(kNoData);
    confirm("CLOUDSAVE");
    expectMessage(kSaved);

    // Moves the game on from the saved state, k_cd from 5 to 15 and k_de from 2 to 3, so that the
    // load has something to undo.
    ask("ATTEND");
    game.back();
    game.waitUntil([this] { return saved("k_de") == "3"; });
    EXPECT_EQ(saved("k_cd"), "15");

    confirm("CLOUDLOAD");
    expectMessage(kLoaded);
    awaitRestart();
    EXPECT_EQ(saved("k_de"), "2");
    EXPECT_EQ(saved("k_qr"), "OLDCODE");
    EXPECT_TRUE(shows("5"));
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    // The loaded game is played on, not just shown: it climbs from 2 to 3 once more.
    game.waitUntil([this] { return saved("k_de") == "3"; });
}

TEST_F(CloudSaveTest, TheQuestionIsClosedOnlyByItsButtons)
{
    startInMenu();
    pointGameAt(server.address());
    for (const char* name : {"CLOUDSAVE", "CLOUDLOAD"}) {
        game.tap(name);
        // The back key must leave the question open; it takes the no button to return to the menu.
        game.back();
        EXPECT_EQ(backState(), HelloWorld::BACK_CLOUD_ASK);
        game.tap(kNo);
        EXPECT_EQ(backState(), HelloWorld::BACK_MENU);

        // Lives to the end of the loop body only, so the next button's question opens again for a
        // signed-in player.
        WatchedActivity phone;
        phone.answers["IsSignedIn"] = false;
        game.tap(name);
        expectMessage(kSignIn);
        EXPECT_FALSE(hasButton(kYes));
    }
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(CloudSaveTest, EachSaveSendsTheVersionOfTheLastSuccess)
{
    startInMenu();
    answerLoadWith(R"({"_success":true,"_savever":9,"_savedata":"{}"})");
    server.serve(kSavePage, R"({"_success":true,"_savever":7})");
    confirm("CLOUDSAVE");
    expectMessage(kSaved);
    const auto fields = json::parse(server.takeRequests().at(0).get_param_value("_data"));
    std::vector<std::string> names;
    for (const auto& member : fields.GetObject())
        names.emplace_back(member.name.GetString());
    // ElementsAre fixes the order of the members as well as their names.
    EXPECT_THAT(names, ElementsAre("_platform", "_userid", "_email", "_savever", "_savedata"));
    // No save or load has succeeded yet, so the version sent is 0.
    EXPECT_EQ(json::integer(fields, "_savever"), 0);

    // The 7 came with the first success. That the second pass still sends 7 shows that the 8 of
    // the unsuccessful answer was not kept.
    for (const char* answer : {R"({"_success":false,"_savever":8})", R"({"_success":true})"}) {
        server.serve(kSavePage, answer);
        confirm("CLOUDSAVE");
        expectMessage("");
        EXPECT_EQ(versionSent(), 7);
    }

    confirm("CLOUDLOAD");
    expectMessage(kLoaded);
    awaitRestart();
    game.tap("MENU");
    confirm("CLOUDSAVE");
    // The load brought version 9, which takes the place of the 7 from the save.
    EXPECT_EQ(versionSent(), 9);
}

TEST_F(CloudSaveTest, NoBadAnswerChangesTheGameOrTheVersion)
{
    prepare({{"k_cd", "5"}, {"k_jkl", "3"}});
    startInMenu();
    for (const Fault fault : kAllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        pointGameAt(server.addressWith(fault));
        confirm("CLOUDSAVE");
        expectMessage(isUnreachable(fault) ? kNoConnection : "");
        confirm("CLOUDLOAD");
        if (isUnreachable(fault))
            expectMessage(kNoConnection);
        else
            expectMessage(fault == Fault::Nothing ? "" : kNoData);
    }
    // Among these are an array, an object without its closing brace, an object with a number among
    // its strings, and a bare number where a string belongs. The k_cd of 99 must not get through
    // even where it is valid itself and just the k_de beside it has the wrong type: a document is
    // taken whole or not at all.
    for (const std::string document :
         {R"("")", R"("[1]")", R"("{\"k_cd\":\"99\"")", R"("{\"k_cd\":\"99\",\"k_de\":4}")", "7"}) {
        SCOPED_TRACE(document);
        answerLoadWith(R"({"_success":true,"_savever":9,"_savedata":)" + document + "}");
        confirm("CLOUDLOAD");
        expectMessage(kNoData);
    }
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
    EXPECT_EQ(saved("k_cd"), "5");
    EXPECT_EQ(saved("k_jkl"), "3");
    const std::string step = saved("k_ef");
    game.waitUntil([&] { return saved("k_ef") != step; }); // the hero fights on
}

// The stand-in servers' own records are damaged: neither the player's connection nor a missing
// save is to blame. A server that answers only that it did not succeed is still told as before.
TEST_F(CloudSaveTest, AServerThatFailsItselfIsToldAsSuch)
{
    prepare({{"k_cd", "5"}, {"k_jkl", "3"}});
    startInMenu();
    writeFile(engine::writablePath("servers.db"), "not a database");
    confirm("CLOUDSAVE");
    expectMessage(kNotSaved);
    confirm("CLOUDLOAD");
    expectMessage(kNotLoaded);

    // A reachable server that names an _error gets the same two messages. Without that member the
    // load is told as missing data instead.
    pointGameAt(server.address());
    server.serve(kSavePage, R"({"_success":false,"_error":"full"})");
    answerLoadWith(R"({"_success":false,"_error":"full"})");
    confirm("CLOUDSAVE");
    expectMessage(kNotSaved);
    confirm("CLOUDLOAD");
    expectMessage(kNotLoaded);
    server.serve(kSavePage, R"({"_success":false})");
    answerLoadWith(R"({"_success":false})");
    confirm("CLOUDSAVE");
    expectMessage("");
    confirm("CLOUDLOAD");
    expectMessage(kNoData);
    EXPECT_EQ(saved("k_cd"), "5");
    EXPECT_EQ(saved("k_jkl"), "3");
}

TEST_F(CloudSaveTest, ThePlayerIdIsOneSegmentOfTheAddress)
{
    startInMenu();
    pointGameAt(server.address());
    WatchedActivity phone;
    // An unescaped slash would split the id into two segments, a question mark would start the
    // query and a hash sign would cut the rest off. The é is escaped as its two UTF-8 bytes, C3
    // and A9.
    phone.answers["GetGameCenterId"] = "../a b+c?d#é%";
    confirm("CLOUDLOAD");
    EXPECT_EQ(server.takeRequests().at(0).target,
              "/google_game/load/..%2Fa%20b%2Bc%3Fd%23%C3%A9%25");
}

// The old scene is as busy as can be, and has an absence to pay in the very frame of the answer.
TEST_F(CloudSaveTest, TheOldSceneLeavesTheLoadedGameAlone)
{
    prepare({{"k_ab", "999999"},
             {"k_gh", "12"},
             {"k_ij", "9,9,9"},
             {"k_jk", "3"},
             {"k_rs", "1,1,1,1,1"},
             {"k_lm", "900"},
             {"k_no", "900"}});
    game.setPlain("CLEAR_300_NEW_2", true);
    startInMenu();
    game.wait(3);
    // The saved game is a JSON document inside a JSON string, hence the escaped quotes. Its values
    // are lower than the prepared ones, so anything the old scene wrote over them would show.
    answerLoadWith(R"({"_success":true,"_savever":1,"_savedata":
                       "{\"k_ab\":\"77\",\"k_lm\":\"50\",\"k_ij\":\"1,0,0\",\"k_jk\":\"0\"}"})");
    game.tap("CLOUDLOAD");
    send(kYes);
    backWhileWaiting();
    backWhileWaiting();
    // The game leaves and returns without a frame in between, so the 600 seconds of absence are
    // still unpaid when the answer is delivered.
    game.engine().enterBackground();
    engine::wallClock().advance(600);
    game.engine().enterForeground();
    engine::http().waitUntilIdle();
    engine::http().deliverAnswers(); // the frame's first step; the scene's own turn is yet to come
    EXPECT_EQ(saved("k_ab"), "77");
    EXPECT_EQ(saved("k_lm"), "50");

    // The whole store is kept for comparison. More running time and another absence follow while
    // the title is up, and a single value written in that time would break the equality.
    const engine::Store::Values loaded = engine::store().values();
    game.wait(1);
    game.away(5);
    game.wait(1.5);
    EXPECT_EQ(scene(), "title");
    EXPECT_TRUE(engine::store().values() == loaded);
    expectMessage(kLoaded);
    awaitRestart();
    EXPECT_TRUE(shows("77"));
}

} // namespace
