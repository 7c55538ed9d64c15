/*
 * Tests coupon entry, from the on-screen keyboard through the encrypted request to the payment.
 * redeem() types a code and waits for the server, while answerWith() has the test server decrypt
 * the request's time stamp and put it into an encrypted answer, because the game takes an answer
 * only with the matching stamp. A granted code is recorded in k_qr as soon as the answer arrives,
 * but the goods are paid on OK. Refusals go through expectRefusal(), which ends at the keyboard,
 * ready for the next code.
 */
#include "Classes/Settings.h"
#include "desktop/Cipher.h"
#include "engine/Clock.h"
#include "tests/Classes/popups/OnlineTest.h"

using namespace playtest;
using testing::IsEmpty;

namespace {

constexpr char kPage[] = "/inapp/gamerokuzane/coupon_receive.php";
constexpr char kNoSuchCoupon[] = "そんなクーポンはありません…";
constexpr char kUsedAlready[] = "そのクーポンは使用済みです…";
constexpr char kDeleteKey[] = "keyboard_box.png"; // the last of the keys

class CouponsTest : public OnlineTest {
protected:
    void startAtKeyboard()
    {
        startInMenu();
        game.tap("COUPON");
    }

    void type(std::string_view code)
    {
        for (const char letter : code)
            game.tap(std::string{letter});
    }

    void redeem(std::string_view code)
    {
        type(code);
        ask(kOk);
    }

    // STAMP stands for the time stamp that the request brought.
    void answerWith(const std::string& members)
    {
        pointGameAt(server.address());
        // The members and the key are copied into the handler because it runs after this method
        // has returned.
        server.serve(kPage, [members, key = Settings::current().cipherKey](const auto& request) {
            desktop::Cipher cipher(key);
            std::string answer = "{" + members + "}";
            const auto stamp = cipher.decrypt(request.get_param_value("valid"));
            if (const auto at = answer.find("STAMP"); at != std::string::npos)
                answer.replace(at, 5, stamp.value_or(""));
            return cipher.encrypt(answer).value_or("");
        });
    }

    void expectRefusal(std::string_view text)
    {
        EXPECT_TRUE(shows(text));
        // The back key leaves the refusal open; OK closes it and leads back to the keyboard.
        game.back();
        EXPECT_EQ(backState(), HelloWorld::BACK_COUPON_SENT);
        game.tap(kOk);
        EXPECT_FALSE(shows(text));
        EXPECT_EQ(backState(), HelloWorld::BACK_COUPON);
    }
};

TEST_F(CouponsTest, TheKeyboardTakesTwentyLettersAndForgetsThemWhenClosed)
{
    startAtKeyboard();
    // Deleting with nothing typed must do no harm. Of the 21 letters that follow, the U is
    // dropped, and one more delete leaves 19.
    game.tap(kDeleteKey);
    type("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_TRUE(shows("ABCDEFGHIJKLMNOPQRST"));
    game.tap(kDeleteKey);
    EXPECT_TRUE(shows("ABCDEFGHIJKLMNOPQRS"));

    game.back();
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);
    game.tap("COUPON");
    type("VWXYZ");
    // The code shown is the new one alone, without the 19 letters left from before the keyboard
    // was closed.
    EXPECT_TRUE(shows("VWXYZ"));
}

TEST_F(CouponsTest, ACouponIsGrantedOnOkAndOnlyOnce)
{
    prepare({{"k_cd", "5"}, {"k_qr", "OLDCODE"}});
    startAtKeyboard();
    redeem("ROKUZANE");
    EXPECT_TRUE(shows("300個のダイヤを手に入れた！"));
    EXPECT_EQ(saved("k_qr"), "OLDCODE,ROKUZANE");
    // The code is already marked as used here while the gems are still 5; the 300 come with OK.
    EXPECT_EQ(saved("k_cd"), "5");
    game.tap(kOk);
    EXPECT_EQ(saved("k_cd"), "305");
    EXPECT_EQ(backState(), HelloWorld::BACK_COUPON);

    type("ROKUZANE");
    // A plain tap is enough, since a used code is refused without waiting for a server.
    game.tap(kOk);
    expectRefusal(kUsedAlready);
    EXPECT_EQ(saved("k_cd"), "305");
}

TEST_F(CouponsTest, ShortAndUsedCodesAreRefusedWithoutARequest)
{
    prepare({{"k_qr", "FIRST,LAST"}});
    startAtKeyboard();
    pointGameAt(server.address());
    for (const auto& [code, refusal] :
         {std::pair{"ABC", kNoSuchCoupon}, {"FIRST", kUsedAlready}, {"LAST", kUsedAlready}}) {
        type(code);
        game.tap(kOk);
        expectRefusal(refusal);
    }
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    std::tm moment{};
    strptime("2016-03-05 14:07:09", "%F %T", &moment);
    // A negative value lets mktime work out whether daylight saving time applies.
    moment.tm_isdst = -1;
    // The start of the used code FIRST, but not that code: it must be sent, so used codes are
    // compared whole. It also shows that four letters are enough where three are not.
    type("FIRS");
    // Set after the typing, because the stamp is exact to the second.
    engine::wallClock().set(std::mktime(&moment));
    ask(kOk);
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1U);
    desktop::Cipher cipher(Settings::current().cipherKey);
    EXPECT_EQ(requests[0].path, kPage);
    EXPECT_EQ(cipher.decrypt(requests[0].get_param_value("coupon")), "FIRS");
    // Second, minute, hour, day, month counted from 0 and year counted from 1900, so March 2016
    // reads 2,116.
    EXPECT_EQ(cipher.decrypt(requests[0].get_param_value("valid")), "9,7,14,5,2,116");
}

TEST_F(CouponsTest, EachKindOfGoodsIsNamedAndPaid)
{
    // Type 1 pays into k_ab and type 2 into k_bc. Type 9 is no known kind: its count is shown and
    // nothing is paid.
    const struct {
        std::string grant;
        std::string_view text;
        int gold, keys;
    } cases[] = {
        {R"("_type":1,"_count":1500)", "1.5Aコインを手に入れた！", 1500, 0},
        {R"("_type":2,"_count":1200)", "1200本のカギを手に入れた！", 0, 1200},
        {R"("_type":9,"_count":4321)", "4321", 0, 0},
    };
    prepare({{"k_ab", "10"}, {"k_bc", "0"}, {"k_cd", "0"}});
    startAtKeyboard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grant);
        // The code recorded is the one in the answer, in capitals, not the one typed. That is why
        // CODE can be redeemed three times here and k_qr ends up with GIFT three times.
        answerWith(R"("_received":1,"_code":"gift","_valid":"STAMP",)" + c.grant);
        redeem("CODE");
        EXPECT_TRUE(shows(c.text));
        const int gold = std::stoi(saved("k_ab"));
        const int keys = std::stoi(saved("k_bc"));
        send(kOk);
        EXPECT_EQ(std::stoi(saved("k_ab")), gold + c.gold);
        EXPECT_EQ(std::stoi(saved("k_bc")), keys + c.keys);
    }
    EXPECT_EQ(saved("k_cd"), "0");
    EXPECT_EQ(saved("k_qr"), "GIFT,GIFT,GIFT");
}

TEST_F(CouponsTest, NoBadAnswerGrantsAnythingOrUsesTheCodeUp)
{
    prepare({{"k_cd", "5"}});
    startAtKeyboard();
    for (const Fault fault : kAllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        pointGameAt(server.addressWith(fault));
        redeem("CODE");
        expectRefusal(kNoSuchCoupon);
    }
    // In turn: not received, a stamp with an extra 0, a type given as a string, a negative count,
    // and no code. Apart from that one point each answer would grant 9 of type 3.
    for (const char* members : {
             R"("_received":0,"_type":3,"_count":9,"_code":"CODE","_valid":"STAMP")",
             R"("_received":1,"_type":3,"_count":9,"_code":"CODE","_valid":"STAMP0")",
             R"("_received":1,"_type":"3","_count":9,"_code":"CODE","_valid":"STAMP")",
             R"("_received":1,"_type":3,"_count":-9,"_code":"CODE","_valid":"STAMP")",
             R"("_received":1,"_type":3,"_count":9,"_valid":"STAMP")",
         }) {
        SCOPED_TRACE(members);
        answerWith(members);
        redeem("CODE");
        expectRefusal(kNoSuchCoupon);
    }
    EXPECT_EQ(saved("k_cd"), "5");
    EXPECT_EQ(saved("k_qr"), "");
}

TEST_F(CouponsTest, ACouponMarkedAsUsedIsPaidAfterTheGameEndedBeforeOk)
{
    prepare({{"k_bc", "1"}});
    startAtKeyboard();
    type("OPENSESAME");
    send(kOk);
    backWhileWaiting();
    awaitAnswer();

    // The game ends between the answer and OK. The grant has to outlast that, be offered again at
    // the next start and be paid once: 1 + 100 = 101, with no dialog after the second restart.
    game.restart();
    EXPECT_TRUE(shows("100本のカギを手に入れた！"));
    game.tap(kOk);
    EXPECT_EQ(saved("k_bc"), "101");
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    game.restart();
    EXPECT_FALSE(hasButton(kOk));
}

} // namespace
