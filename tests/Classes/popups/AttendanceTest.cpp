/*
 * Drives the attendance popup from the game menu and checks what it shows, what it pays into the
 * store and which popup state it leaves behind. calendar() builds a server answer, attend() serves
 * it and taps ATTEND, and boxes() reads the resulting day grid back out of the scene as a string.
 * The fixture starts with 5 in k_cd, so gem payments are measured against that.
 */
#include "Classes/Json.h"
#include "Classes/OruUtils.h"
#include "Classes/scene/Player.h"
#include "tests/Classes/popups/OnlineTest.h"
#include "tests/support/WatchedActivity.h"

using namespace playtest;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr char kPage[] = "/google_game/v3/daily";
constexpr char kClose[] = "btn_gift_bg.png";
constexpr char kTakenAlready[] = "今日のボーナスは受け取り済みです";
constexpr int kDay = 24 * 60 * 60;

// A cycle of `days` days with 15 gems each.
std::string calendar(int days, int day, int type, int amount)
{
    std::string list;
    for (int i = 0; i < days; ++i)
        list += std::string(i > 0 ? "," : "") + R"({"_reward":15,"_type":1})";
    return OruUtils::format(
        R"({"_rewardlist":[%s],"_userdata":{"_day":%d,"_type":%d,"_reward":%d,"_vip":3}})", list,
        day, type, amount);
}

// The day boxes as they are now, one letter each: '.' to come, 'x' checked, 'G' checked with a
// green label.
void readBoxes(const engine::Node& node, std::string& boxes)
{
    // The number looked for is one more than the boxes found so far, so the labels have to turn up
    // in ascending order in this depth-first walk. With two letters in boxes, "D-3" is the one
    // label that counts.
    for (const auto& child : node.children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && label->text() == "D-" + std::to_string(boxes.size() + 1)) {
            const bool checked = node.children().size() == 4; // over label, icon and amount
            const bool green = label->color() == engine::Color{0, 255, 0};
            // The bool serves as an index into the literal: false picks 'x', true picks 'G'.
            boxes += checked ? "xG"[green] : '.';
        }
        readBoxes(*child, boxes);
    }
}

class AttendanceTest : public OnlineTest {
protected:
    AttendanceTest() { prepare({{"k_cd", "5"}}); }

    void attend(const std::string& answer)
    {
        pointGameAt(server.address());
        server.serve(kPage, answer);
        ask("ATTEND");
    }

    static std::string boxes()
    {
        std::string all;
        readBoxes(*HelloWorld::getInstance(), all);
        return all;
    }
};

TEST_F(AttendanceTest, PaysOnceADay)
{
    startInMenu();
    ask("ATTEND");
    EXPECT_TRUE(shows("ダイヤを10個手に入れた！"));
    EXPECT_EQ(saved("k_cd"), "15");
    EXPECT_EQ(backState(), HelloWorld::BACK_ATTEND);
    game.tap(kClose);
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);

    // The second visit falls on the same day and leaves k_cd at 15. After a day away the third one
    // pays 10 more, which makes 25.
    ask("ATTEND");
    EXPECT_TRUE(shows(kTakenAlready));
    EXPECT_EQ(saved("k_cd"), "15");
    game.back();
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);

    game.away(kDay);
    ask("ATTEND");
    EXPECT_EQ(boxes(), "xG..................");
    EXPECT_EQ(saved("k_cd"), "25");
}

TEST_F(AttendanceTest, ChecksTheDaysAttended)
{
    // Day 4 of 6 checks four boxes, the fourth in green while something is paid and plain when
    // type and amount are 0. Day 0 acts as the last day, day 7 lies past the end and leaves no box
    // green, an empty list has no boxes, and 101 days are cut to 100.
    const std::pair<std::string, std::string> cases[] = {
        {calendar(6, 4, 1, 30), "xxxG.."}, {calendar(6, 4, 0, 0), "xxxx.."},
        {calendar(6, 0, 1, 30), "xxxxxG"}, {calendar(6, 7, 1, 30), "xxxxxx"},
        {calendar(0, 1, 0, 0), ""},        {calendar(101, 101, 0, 0), std::string(100, 'x')},
    };
    startInMenu();
    for (const auto& [answer, expected] : cases) {
        attend(answer);
        EXPECT_TRUE(shows("VIP : LV.3"));
        EXPECT_EQ(boxes(), expected);
        game.back();
    }
}

TEST_F(AttendanceTest, TheDemonsClawsAddATenthRoundedDown)
{
    startInMenu();
    userInfo().costumeHave[11][COSTUME_HAND] = true;
    attend(calendar(12, 4, 1, 30));
    // A tenth of 15 is 1.5, rounded down to 1, hence 16 in the box. The 30 of the day becomes 33,
    // and 5 + 33 = 38 is stored.
    EXPECT_TRUE(shows("x 16"));
    EXPECT_TRUE(shows("ダイヤを33個手に入れた！"));
    EXPECT_EQ(saved("k_cd"), "38");

    const engine::Vec2 first = label("D-1").centre;
    EXPECT_NEAR(label("D-12").centre.x, first.x + 140, 1);
    EXPECT_NEAR(label("D-12").centre.y, first.y - 320, 1);
}

TEST_F(AttendanceTest, ACoinDayPaysGold)
{
    // This adds to what the fixture prepared: k_cd still reads 5 at the end.
    prepare({{"k_ab", "10"}});
    startInMenu();
    attend(calendar(5, 3, 2, 2500));
    EXPECT_TRUE(shows("2.5Aコインを手に入れた！"));
    EXPECT_EQ(saved("k_ab"), "2510");
    EXPECT_EQ(saved("k_cd"), "5");
}

TEST_F(AttendanceTest, NoBadAnswerShowsOrPaysAnything)
{
    startInMenu();
    for (const Fault fault : kAllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        pointGameAt(server.addressWith(fault));
        ask("ATTEND");
        expectMessage(isUnreachable(fault) ? kNoConnection : "");
        EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
    }
    // In turn the reward list is missing, an entry is a number instead of an object, and _vip is
    // missing. The menu has to stay in front after each of them.
    for (const char* answer : {
             R"({"_userdata":{"_day":1,"_type":1,"_reward":9,"_vip":1}})",
             R"({"_rewardlist":[7],"_userdata":{"_day":1,"_type":1,"_reward":9,"_vip":1}})",
             R"({"_rewardlist":[],"_userdata":{"_day":1,"_type":1,"_reward":9}})",
         }) {
        attend(answer);
        EXPECT_EQ(backState(), HelloWorld::BACK_MENU) << answer;
    }
    // This answer is well formed apart from its negative amount; paying it would turn 5 into 1.
    attend(calendar(1, 1, 1, -4));
    EXPECT_EQ(saved("k_cd"), "5");
}

TEST_F(AttendanceTest, ALateAnswerTakesThePlaceOfWhatBackOpenedMeanwhile)
{
    startInMenu();
    send("ATTEND");
    // The first back closes the menu, and the second, with nothing left open, brings up the
    // question about quitting.
    backWhileWaiting();
    backWhileWaiting();
    EXPECT_EQ(backState(), HelloWorld::BACK_QUIT);
    game.away(60);
    awaitAnswer();
    EXPECT_EQ(saved("k_cd"), "15");

    game.tap(kClose);
    // The popup replaced the quit question instead of covering it, and the menu was closed before,
    // so nothing is left once it closes.
    EXPECT_FALSE(hasButton("QUIT"));
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

TEST_F(AttendanceTest, OnlyAPlayerWithAnIdIsAskedAbout)
{
    startInMenu();
    pointGameAt(server.address());
    WatchedActivity phone;
    for (const auto& [signedIn, id] : {std::pair{false, "42"}, {true, ""}}) {
        phone.answers = {{"IsSignedIn", signedIn}, {"GetGameCenterId", id}};
        game.tap("ATTEND");
        EXPECT_FALSE(shows(kWaiting));
        expectMessage(kSignIn);
        EXPECT_THAT(phone.takeCalls(), Contains(StartsWith("ReLogin")));
    }
    // Neither case sent anything, so the first request taken below belongs to the last ask.
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    phone.answers = {{"GetGameCenterId", "42"}};
    ask("ATTEND");
    const auto request = server.takeRequests().at(0);
    EXPECT_EQ(json::text(json::parse(request.get_param_value("_data")), "_userid"), "42");
}

} // namespace
