// Gem packs, packages, videos and the offer wall, from the stand-in's sheet to the reward's OK.
#include "Classes/OruFyber.h"
#include "Classes/popups/OwedRewards.h"
#include "Classes/rules/GameData.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "tests/support/FakeOfferWall.h"
#include "tests/support/GameTest.h"
#include "tests/support/WatchedActivity.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kWaiting[] = "少々お待ちください…";
constexpr char kPackageBought[] = "パック購入完了！";
constexpr char kVideoFailed[] = "動画を再生できませんでした";
constexpr int kDay = 24 * 60 * 60;

// Every test starts with 10 gold, 1 key and 5 gems unless it prepares more, so a total such as 155
// gems is 5 + 150.
class PurchasesTest : public GameTest {
protected:
    PurchasesTest() { prepare({{"k_ab", "10"}, {"k_bc", "1"}, {"k_cd", "5"}}); }

    static HelloWorld& world() { return *HelloWorld::getInstance(); }

    // Answers the purchase sheet and stops there. The reward's popup is left open, so that the
    // caller can look at the save before pressing OK.
    void answerSheet(bool accept = true)
    {
        game.wait(0.1);
        EXPECT_TRUE(shows(kWaiting));
        game.tap(accept ? "STANDIN_OK" : "STANDIN_CANCEL");
        game.wait(0.2);
        EXPECT_FALSE(shows(kWaiting));
    }

    // Presses the button of the row with that title, scrolling down to it.
    void tapRow(std::string_view tab, std::string_view title)
    {
        game.tap(tab);
        // The row has to be shown and also lie above 380 before its button is tapped. Each drag
        // moves the list by 250, and eight drags are the limit, so a missing title can't loop for
        // ever.
        for (int drags = 0; drags < 8 && !(shows(title) && label(title).centre.y > 380); ++drags)
            game.drag({300, 300}, {300, 550});
        // The title's place is read again here because the drags have moved it; the button is
        // tapped 35 below it.
        game.tap(engine::Vec2{660, label(title).centre.y - 35});
    }

    // Without a frame after it, so that no timer has ticked and no monster paid.
    void pressOk() { game.tapWithinFrame(button(kOk).centre); }
};

TEST_F(PurchasesTest, AGemPackIsGrantedAndReportedOnOk)
{
    // The two receivers get the price in different forms: the attribution call keeps the comma of
    // 2,800, while the offer wall is given 2800.
    const struct {
        E_CASH pack;
        int gems, boostSeconds;
        std::string_view attribution, offerWall;
    } cases[] = {
        {E_CASH{1}, 150, 0, "(gem_100, 120, JPY)", "purchase gem_100 JPY 120"},
        {E_CASH{3}, 1950, 0, "(gem_1300, 960, JPY)", "purchase gem_1300 JPY 960"},
        {E_CASH{4}, 6300, 3600, "(gem_4200, 2,800, JPY)", "purchase gem_4200 JPY 2800"},
        {E_CASH{5}, 11250, 7200, "(gem_7500, 4,800, JPY)", "purchase gem_7500 JPY 4800"},
        {E_CASH{6}, 24000, 18000, "(gem_16000, 9,800, JPY)", "purchase gem_16000 JPY 9800"},
    };
    startPastTutorial();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        // Fresh listeners for each pack, so the calls checked below can't stem from the pack
        // before.
        WatchedActivity phone;
        FakeOfferWall wall;
        const auto gems = savedNumber("k_cd");
        tapRow("CASH", GameData::GetCashName(c.pack));
        answerSheet();
        EXPECT_TRUE(shows(std::to_string(c.gems) + "個のダイヤを手に入れた！"));
        // Until OK is pressed, the popup only announces the gems: nothing is added and the offer
        // wall hears nothing.
        EXPECT_EQ(savedNumber("k_cd"), gems);
        EXPECT_THAT(wall.calls, IsEmpty());

        // Read just before OK, since a boost from an earlier pack runs down while the sheet is
        // open.
        const auto boost = savedNumber("k_pq");
        pressOk();
        EXPECT_EQ(engine::audio().lastEffect(), "Sound/buy_gold.mp3");
        EXPECT_EQ(savedNumber("k_cd"), gems + c.gems);
        EXPECT_EQ(savedNumber("k_pq"), boost + c.boostSeconds);
        EXPECT_THAT(phone.takeCalls(),
                    Contains("AppsFlyerTrackEventPurchase" + std::string(c.attribution)));
        EXPECT_THAT(wall.calls, ElementsAre(c.offerWall));
    }
}

TEST_F(PurchasesTest, BackOpensTheQuitQuestionBeneathAReward)
{
    startPastTutorial();
    tapRow("CASH", GameData::GetCashName(E_CASH{1}));
    answerSheet();
    game.back();
    game.tap("QUIT");
    // The quit question lies beneath the reward, so the tap on QUIT must not reach it. Once OK has
    // closed the reward, the question is still there.
    ASSERT_TRUE(game.isRunning());
    game.tap(kOk);
    EXPECT_EQ(saved("k_cd"), "155");
    EXPECT_EQ(backState(), HelloWorld::BACK_QUIT);
}

TEST_F(PurchasesTest, WhatWasPaidForOutlivesTheGameAndIsGrantedOnce)
{
    // Three ways to be owed gems, each with the amount it should add. They are stored as functions
    // because the taps need a started game.
    const std::pair<std::function<void()>, int> purchases[] = {
        {[this] { tapRow("CASH", GameData::GetCashName(E_CASH{1})); }, 150},
        {[this] { tapRow("SHOP", GameData::GetShopName(SHOP_OFFER_WALL)); }, 10},
        {[this] {
             world().showPackagePopup(PACKAGE_BEGINNER, true);
             game.tap("package_5000");
         },
         1500},
    };
    startPastTutorial();
    for (const auto& [buy, gems] : purchases) {
        SCOPED_TRACE(gems);
        const auto before = savedNumber("k_cd");
        buy();
        answerSheet();
        // The first restart comes before OK, so the popup has to return from the save. The second
        // comes after it and must not bring the reward back.
        game.restart();
        EXPECT_EQ(savedNumber("k_cd"), before);
        pressOk();
        game.restart();
        EXPECT_EQ(savedNumber("k_cd"), before + gems);
        EXPECT_FALSE(hasButton(kOk));
    }
}

TEST_F(PurchasesTest, OwedRewardsComeInTurnAndDamagedOnesArePassedOver)
{
    // Only the first and the last of the six entries are paid out: 5 + 900 gems and 1 + 20 keys.
    // The four between them are dropped without a popup and without holding up the last.
    prepare({{"k_owed", "1:2:0,junk,1:9:0,7:3:5,2:3:-4,3:2:20"}});
    startPastTutorial();
    EXPECT_TRUE(shows("900個のダイヤを手に入れた！"));
    pressOk();
    EXPECT_TRUE(shows("20本のカギを手に入れた！"));
    pressOk();
    EXPECT_FALSE(hasButton(kOk));
    EXPECT_EQ(saved("k_cd"), "905");
    EXPECT_EQ(saved("k_bc"), "21");
}

TEST_F(PurchasesTest, ARewardThatArrivesAtABadMomentWaitsItsTurn)
{
    const OwedReward reward{OwedReward::OFFER_WALL, GOODS_GEM, 30};
    startPastTutorial();
    game.tap("MENU");
    game.tap("CLOUDSAVE");
    // Arrives while the cloud save question is open. The question must stay usable, so the
    // reward's OK is tapped only after No; the menu is still open beneath it afterwards.
    HelloWorld::oweReward(reward);
    game.wait(1.1);
    game.tap(kNo);
    game.wait(1.1);
    game.tap(kOk);
    EXPECT_EQ(saved("k_cd"), "35");
    EXPECT_EQ(backState(), HelloWorld::BACK_MENU);

    // Saves with 35 gems and loads that save again. The next reward arrives during the load, so 65
    // at the end shows that loading didn't wipe it out.
    game.tap("CLOUDSAVE");
    game.tap(kYes);
    game.wait(0.2);
    game.tap("MESSAGE_OK");
    game.tap("CLOUDLOAD");
    game.tap(kYes);
    HelloWorld::oweReward(reward); // while there is no game scene
    game.tap("MESSAGE_OK");
    game.waitUntil([this] { return scene() == "game"; });
    game.tap(kOk);
    EXPECT_EQ(saved("k_cd"), "65");
}

TEST_F(PurchasesTest, APackageGrantsGemsKeysAndBoostsAndLeavesTheStore)
{
    const struct {
        E_CASH product;
        std::string_view id, mark;
        int gems, keys, boostSeconds;
    } cases[] = {
        {CASH_PACKAGE_BEGINNER, "package_5000", "package", 1500, 500, 600},
        {E_CASH{8}, "package_29900", "package2", 10000, 5000, 1800},
    };
    startPastTutorial();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string name = GameData::GetCashName(c.product);
        const auto before = std::array{savedNumber("k_cd"), savedNumber("k_bc")};
        // The same package is first refused and then bought. The refusal must leave its row in the
        // store, or the second round couldn't find it.
        for (const bool accept : {false, true}) {
            tapRow("CASH", name);
            // Back doesn't close the package popup; only the tap on the product does.
            game.back();
            EXPECT_EQ(backState(), HelloWorld::BACK_PACKAGE);
            game.tap(c.id);
            EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
            answerSheet(accept);
            EXPECT_EQ(shows(kPackageBought), accept);
        }
        // Paying alone doesn't mark the package as bought. The mark appears with the grant, on OK.
        EXPECT_EQ(game.getPlain(c.mark), std::nullopt);

        const auto boost = savedNumber("k_lm");
        pressOk();
        EXPECT_EQ(game.getPlain(c.mark), engine::Store::Value(5));
        EXPECT_EQ(savedNumber("k_cd"), before[0] + c.gems);
        EXPECT_EQ(savedNumber("k_bc"), before[1] + c.keys);
        // One starting value serves all three boosts because they rise and run down together: both
        // packages add the same time to each.
        for (const char* key : {"k_lm", "k_mn", "k_pq"})
            EXPECT_EQ(savedNumber(key), boost + c.boostSeconds) << key;
        game.wait(1.1);
        EXPECT_LT(savedNumber("k_lm"), boost + c.boostSeconds);
        EXPECT_FALSE(shows(name));
    }
    // Opening a package from its row doesn't use up the day's automatic offer, which is noted
    // under this key.
    EXPECT_EQ(game.getPlain("pack_1"), std::nullopt);
}

TEST_F(PurchasesTest, AnOfferOpensByItselfOnceADayUntilItIsBought)
{
    // Reports whether the offer came up and closes it again, so that the next call starts with
    // nothing open.
    const auto opens = [this] {
        world().showPackagePopup(PACKAGE_BEGINNER, false);
        const bool opened = hasButton("package_5000");
        if (opened)
            game.tap("btn_x.png");
        return opened;
    };
    startPastTutorial();
    engine::wallClock().set(1'700'000'000); // far from midnight, and from a change of the clocks
    EXPECT_TRUE(opens());
    // Only the day of the month is stored, so the offer is held back while the stored day equals
    // today's.
    EXPECT_EQ(game.getPlain("pack_1"),
              engine::Store::Value(engine::wallClock().localTime().tm_mday));
    EXPECT_FALSE(opens());
    game.away(kDay);
    EXPECT_TRUE(opens());
    game.away(kDay);
    // The value that a granted package leaves behind. A new day has begun, so only this mark can
    // keep the offer shut.
    game.setPlain("package", 5);
    EXPECT_FALSE(opens());
}

TEST_F(PurchasesTest, AnOfferDoesNotOpenForAPackageThatIsBeingPaidFor)
{
    startPastTutorial();
    tapRow("CASH", GameData::GetCashName(CASH_PACKAGE_BEGINNER));
    game.tap("package_5000");
    world().showPackagePopup(PACKAGE_BEGINNER, false); // the hero reaches its floor meanwhile
    answerSheet();
    game.wait(1.1);
    game.tap(kOk);
    game.wait(1.1);
    EXPECT_FALSE(hasButton("package_5000"));
    EXPECT_EQ(saved("k_cd"), "1505");
}

TEST_F(PurchasesTest, AVideoPaysAndStartsItsCooldownOnOk)
{
    startPastTutorial();
    game.tap("REWARD_GEM");
    answerSheet();
    game.wait(2);
    // Two seconds with the popup open, and the cooldown still hasn't begun: it counts from OK, not
    // from the end of the video.
    EXPECT_EQ(savedNumber("k_mno"), 0);
    pressOk();
    EXPECT_GT(savedNumber("k_cd"), 5);
    EXPECT_EQ(savedNumber("k_mno"), 3600);
    EXPECT_EQ(savedNumber("k_lm"), 0);

    userInfo().costumeHave[5][COSTUME_JEWEL] = true;
    game.tap("REWARD_GOLD");
    answerSheet();
    // Read after the sheet, because monsters go on paying while it is open. From here to OK no
    // frame passes, which lets the sum be compared exactly.
    const auto gold = savedNumber("k_ab");
    const int offered = OruUtils::toInt(userInfo().getSecondEarnGold(true, false));
    ASSERT_GT(offered, 0);
    pressOk();
    EXPECT_EQ(savedNumber("k_ab"), gold + offered);
    EXPECT_EQ(savedNumber("k_no"), 900);
    EXPECT_EQ(savedNumber("k_lm"), 60);
    game.wait(1.1);
    EXPECT_EQ(savedNumber("k_lm"), 59);
}

TEST_F(PurchasesTest, TheGemVideoPaysWhatItShowsByItsOdds)
{
    constexpr int kVideos = 600;
    startPastTutorial();
    std::map<int, int> draws;
    for (int video = 0; video < kVideos; ++video) {
        world().showReceiveVunglePopup();
        // The amount is drawn at random, so the test takes it from the popup's last text and holds
        // the payment to it.
        const int shown = OruUtils::toInt(texts().back());
        const auto before = savedNumber("k_cd");
        pressOk();
        ASSERT_EQ(savedNumber("k_cd") - before, shown);
        ++draws[shown];
        // Gives the closed popup a frame before the next one is opened.
        game.frame();
    }
    // Has to come before the loop, where draws[gems] would add any missing amount with a count of
    // 0.
    EXPECT_EQ(draws.size(), 4U);
    // The margin is 27 videos for every amount: 40 gems are due 360 times, so 333 to 387 pass, and
    // 160 gems are due 30 times, so 3 to 57 pass.
    for (const auto& [gems, share] : {std::pair{40, 0.6}, {80, 0.25}, {120, 0.1}, {160, 0.05}})
        EXPECT_NEAR(draws[gems], share * kVideos, 0.045 * kVideos) << gems;
}

TEST_F(PurchasesTest, AFailedVideoCostsNothingAndLeavesNothingOpen)
{
    startPastTutorial();
    game.tap("REWARD_GEM");
    answerSheet(false);
    EXPECT_TRUE(shows(kVideoFailed));
    EXPECT_EQ(backState(), HelloWorld::BACK_AD_ERROR);
    game.back();
    EXPECT_FALSE(shows(kVideoFailed));

    // On a phone, Back reaches the game while the video is still being fetched.
    WatchedActivity phone;
    // No answer is set up for this call; the test sends the result itself further down, after Back
    // has been pressed.
    phone.answers["FyberShowRewardVideo"] = {};
    game.tap("REWARD_GEM");
    game.back();
    EXPECT_EQ(backState(), HelloWorld::BACK_QUIT);
    // The failure arrives while the quit question is open. Its OK must leave neither popup behind,
    // and the player loses no gems and gets no cooldown.
    OruFyber::CBReceiveRewardVideo(OruFyber::RESULT_ABORTED);
    game.wait(0.2);
    game.tap(kOk);
    EXPECT_FALSE(hasButton("QUIT"));
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    EXPECT_EQ(saved("k_cd"), "5");
    EXPECT_EQ(savedNumber("k_mno"), 0);
}

} // namespace
