// From the launch to the game scene, and to the background and back.
#include "Classes/Settings.h"
#include "Classes/scene/AppDelegate.h"
#include "Classes/scene/Player.h"
#include "engine/Http.h"
#include "tests/Classes/scene/SceneTest.h"
#include "tests/support/Connection.h"
#include "tests/support/Immutable.h"
#include "tests/support/WatchedActivity.h"
#include "tools/playtest/PageServer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

using engine::Store;
using playtest::PageServer;
using testing::Contains;

namespace {

class LaunchTest : public SceneTest {
protected:
    void awaitAnswers()
    {
        engine::http().waitUntilIdle();
        game.frame();
    }
};

TEST_F(LaunchTest, TheFirstLaunchShowsSplashComicAndNoticeAndTheSecondGoesStraightOn)
{
    game.launch();
    EXPECT_TRUE(showsPicture("Default-568h"));
    EXPECT_NEAR(secondsUntil([this] { return hasButton("comic"); }), 1.5, kFewFrames);
    for (const char* page : {"cutscene_1.png", "cutscene_2.png", "cutscene_3.png"}) {
        EXPECT_TRUE(showsPicture(page)) << page;
        EXPECT_FALSE(flag("comic"));
        game.tap("comic");
    }
    EXPECT_TRUE(showsPicture("title.png"));
    EXPECT_NEAR(secondsUntil([this] { return hasButton("update"); }), 3, kFewFrames);
    EXPECT_TRUE(shows("このバージョンで追加された機能等"));
    game.back();
    EXPECT_EQ(scene(), "title");
    game.tap("update");
    EXPECT_EQ(scene(), "game");

    game.launch();
    EXPECT_NEAR(secondsUntil([this] { return scene() == "game"; }), 4.5, kFewFrames);
}

TEST_F(LaunchTest, ANewVersionShowsItsNoticeWithoutTheComic)
{
    WatchedActivity activity;
    activity.answers["GetGameVersion"] = std::string("9.3");
    game.setPlain("comic", true);
    game.setPlain("update9.2", true);
    game.launch();
    game.wait(5);
    game.tap("update");
    EXPECT_TRUE(flag("update9.3"));
}

TEST_F(LaunchTest, AnOlderSaveIsMarkedAsMigrated)
{
    const std::tuple<int, int, bool> cases[] = {{0, 4, false}, {5, 5, false}, {2, 4, true}};
    for (const auto& [stored, expected, migrated] : cases) {
        game.setPlain("version", stored);
        game.launch();
        EXPECT_EQ(game.getPlain("version"), Store::Value(expected));
        EXPECT_EQ(flag("re100"), migrated) << stored;
    }
}

TEST_F(LaunchTest, OnlyAHigherVersionNumberOpensTheUpdateAlert)
{
    const std::string page = "/inapp/gamerokuzane/version.php";
    PageServer server;
    WatchedActivity activity;
    activity.answers["GetGameVersion"] = std::string("1.0.9");
    Settings::current().inAppServer = server.address();
    server.serve(page, "1.0.10");
    game.launch();
    EXPECT_THAT(activity.takeCalls(), Contains("ShowUpdateAlert()"));
    EXPECT_EQ(server.takeRequests().at(0).get_param_value("platform"), "android");

    const std::tuple<const char*, int, bool> cases[] = {
        {"1.1", 200, true},     {" 2\r\n", 200, true},   {"1.0.9.1", 200, true},
        {"1.0.9", 200, false},  {"1.0.9\n", 200, false}, {"1.0.9.0", 200, false},
        {"0.99", 200, false},   {"", 200, false},        {"2..0", 200, false},
        {"<html>", 200, false}, {"2.0", 500, false},
    };
    for (const auto& [answer, status, alerts] : cases) {
        server.serve(page, answer, status);
        AppDelegate::GameVersionCheck(server.address() + page);
        awaitAnswers();
        EXPECT_THAT(activity.takeCalls(), Contains("ShowUpdateAlert()").Times(alerts)) << answer;
    }
}

TEST_F(LaunchTest, TheServerSwitchesCouponsOnAndOff)
{
    PageServer server;
    startAt(1, 1);
    // A request that fails leaves the switch as it was.
    const std::tuple<const char*, int, bool> cases[] = {
        {"0", 200, false}, {"1", 500, false},  {" 2", 200, true},
        {"0", 500, true},  {"on", 200, false},
    };
    for (const auto& [answer, status, offered] : cases) {
        server.serve("/switch", answer, status);
        AppDelegate::GameCouponCheck(server.address() + "/switch");
        awaitAnswers();
        game.tap("MENU");
        EXPECT_EQ(hasButton("COUPON"), offered) << answer << ' ' << status;
        game.back();
    }
}

// Another program that holds the save, as it takes and lets go of it.
class HeldSaveTest : public LaunchTest {
protected:
    void hold()
    {
        other.emplace(game.dataDir() + "/save.db");
        other->execute("BEGIN EXCLUSIVE");
        game.wait(1);
    }
    void letGo()
    {
        other.reset();
        if (game.isRunning())
            game.wait(1);
    }
    // The quit popup's はい, past the box that tells of the trouble, and the frame that ends.
    void quitInTheGame()
    {
        if (hasButton("MESSAGE_OK"))
            game.tap("MESSAGE_OK");
        if (!hasButton("QUIT"))
            game.back();
        game.tapWithinFrame(game.button("QUIT").centre);
        game.frame();
    }

    const std::string keepsTrying =
        "\n\nセーブはこのまま試み続けます。\nセーブできれば、ここまでの\n"
        "進み具合はすべて残ります。";
    const std::string held =
        "ほかのプログラムがセーブデータを\n使っているため、\nゲームをセーブできません。";
    const std::string full = "ディスクがいっぱいのため、\nゲームをセーブできません。";
    const std::string wouldBeLost = "\n\nいま終了すると、最新の\n進み具合はセーブされません。\n"
                                    "プレイを続ければ、\nセーブを試み続けます。";
    std::optional<Connection> other;
};

// Every spell of failing is told, but never in a second box while one is up, since boxes over
// boxes darken the screen to black.
TEST_F(HeldSaveTest, SavingThatFailsIsToldWheneverItBeginsAgainInOneBoxAtATime)
{
    startAt(1, 1);
    for (int spell = 1; spell <= 3; ++spell) {
        hold();
        EXPECT_THAT(texts(), Contains(held + keepsTrying).Times(1)) << spell;
        letGo();
        if (spell == 2) {
            hold();
            AppDelegate::getInstance()->onSavingFails(engine::SaveTrouble::DiskFull);
            letGo();
            EXPECT_THAT(texts(), Contains("エラー").Times(1));
            EXPECT_THAT(texts(), testing::Not(Contains(full + keepsTrying)));
        }
        game.tap("MESSAGE_OK");
        EXPECT_FALSE(hasButton("MESSAGE_OK")) << spell;
    }
    AppDelegate::getInstance()->onSavingFails(engine::SaveTrouble::DiskFull);
    EXPECT_THAT(texts(), Contains(full + keepsTrying).Times(1));
}

// Quitting while the save can't be written would lose what was played since: the player is asked
// first, in place of the box that told it, and may play on while the game keeps trying.
TEST_F(HeldSaveTest, QuittingWhileTheSaveIsHeldAsksFirstAndPlaysOnOrQuitsAsAnswered)
{
    startAt(1, 1);
    hold();
    ASSERT_TRUE(hasButton("MESSAGE_OK"));
    game.engine().askToClose(); // as the window's close button does
    game.frame();
    game.engine().askToClose();
    EXPECT_TRUE(game.isRunning());
    EXPECT_FALSE(hasButton("MESSAGE_OK"));
    EXPECT_THAT(texts(), Contains("ゲーム終了").Times(1));
    EXPECT_THAT(texts(), Contains(held + wouldBeLost).Times(1));

    game.tap("KEEP_PLAYING");
    game.wait(2);
    EXPECT_TRUE(game.isRunning());
    EXPECT_FALSE(hasButton("KEEP_PLAYING"));
    EXPECT_FALSE(hasButton("MESSAGE_OK")); // the question told it

    // Playing on after the quit popup's はい leaves nothing of the popup, and Back opens it anew.
    quitInTheGame();
    EXPECT_TRUE(game.isRunning());
    EXPECT_THAT(texts(), Contains("ゲーム終了").Times(2)); // the quit popup's and the question's
    EXPECT_THAT(texts(), Contains(held + wouldBeLost).Times(1));
    game.tap("KEEP_PLAYING");
    EXPECT_THAT(texts(), testing::Not(Contains("ゲーム終了")));
    EXPECT_FALSE(hasButton("QUIT"));
    EXPECT_EQ(world().backState, HelloWorld::BACK_NONE);

    quitInTheGame();
    EXPECT_TRUE(game.isRunning());
    game.tap("QUIT_ANYWAY");
    EXPECT_FALSE(game.isRunning());
    EXPECT_FALSE(game.engine().close());

    letGo();
    EXPECT_TRUE(game.engine().close());
}

// A close waits for another program that holds the save as long as the start does.
TEST_F(HeldSaveTest, AProgramThatLetsGoOfTheSaveWithinASecondLetsTheQuitSaveEverything)
{
    startAt(1, 1);
    hold();
    std::jthread lettingGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.reset();
    });
    quitInTheGame();
    EXPECT_FALSE(game.isRunning());
    EXPECT_TRUE(game.engine().close());
}

// A save that is taken away in play is written anew, and one that another file takes the place of
// is kept beside it; either is told in a box, found at the next sync.
TEST_F(LaunchTest, ASaveTakenAwayOrReplacedInPlayIsToldWithWhereTheProgressIs)
{
    startAt(1, 1);
    const std::string save = game.dataDir() + "/save.db";
    const auto atTheNextSync = [this] {
        engine::store().flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        game.frame();
    };
    std::filesystem::remove(save);
    atTheNextSync();
    EXPECT_THAT(texts(), Contains("セーブデータがなくなっていたため、\nここまでの進み具合を\n"
                                  "あらためてセーブしました。"));
    game.tap("MESSAGE_OK");

    Connection(game.dataDir() + "/other.db").execute("CREATE TABLE entries (key, type, value)");
    std::filesystem::rename(game.dataDir() + "/other.db", save);
    atTheNextSync();
    EXPECT_THAT(texts(), Contains("セーブデータがほかのファイルに\n置き換えられていたため、\n"
                                  "上書きしていません。\nこのプレイの進み具合は\n"
                                  "次のファイルにセーブします。\n\n" +
                                  game.dataDir() + "/save-kept.db"));
    EXPECT_THAT(texts(), Contains("セーブデータ").Times(1));
}

// Where the folder can't be written, the box and the question of a close name it as the cause. A
// file put in the save's place while the question is up is told once the player plays on.
TEST_F(LaunchTest, ASaveReplacedWhileTheQuestionOfACloseIsUpIsToldOnceItGoes)
{
    startAt(1, 1);
    const auto now = std::make_shared<Store::Clock::time_point>(Store::Clock::now());
    engine::store().setClock([now] { return *now; });
    const std::string data = game.dataDir();
    const std::string save = data + "/save.db";
    const auto atTheNextSync = [this, now] {
        engine::store().flush();
        *now += std::chrono::milliseconds(600);
        game.frame();
    };
    const std::string cause =
        "セーブデータのフォルダーが\n書き込み禁止のため、\nゲームをセーブできません。";
    std::filesystem::remove(save);
    if (!setImmutable({data}, true))
        GTEST_SKIP() << "no immutable folders here";
    atTheNextSync();
    EXPECT_THAT(texts(), Contains(cause + "\n\nセーブはこのまま試み続けます。\nセーブできれば、"
                                          "ここまでの\n進み具合はすべて残ります。"));
    game.engine().askToClose();
    EXPECT_THAT(texts(), Contains(cause + "\n\nいま終了すると、最新の\n進み具合はセーブされません。"
                                          "\nプレイを続ければ、\nセーブを試み続けます。"));

    setImmutable({data}, false);
    Connection(data + "/other.db").execute("CREATE TABLE entries (key, type, value)");
    std::filesystem::rename(data + "/other.db", save);
    atTheNextSync();
    const std::string kept = "セーブデータがほかのファイルに\n置き換えられていたため、\n"
                             "上書きしていません。\nこのプレイの進み具合は\n"
                             "次のファイルにセーブします。\n\n" +
                             data + "/save-kept.db";
    EXPECT_THAT(texts(), testing::Not(Contains(kept)));
    game.tap("KEEP_PLAYING");
    EXPECT_THAT(texts(), Contains(kept).Times(1));
    game.tap("MESSAGE_OK");
    atTheNextSync();
    EXPECT_THAT(texts(), testing::Not(Contains(kept)));
    engine::store().setClock(Store::Clock::now);
}

TEST_F(LaunchTest, TheTitleSavesNothingInTheBackground)
{
    game.launch();
    game.away(60);
    EXPECT_EQ(game.get("k_op"), std::nullopt);
}

TEST_F(LaunchTest, ComingBackKeepsTheStateAndAppliesTheTimeAwayOnce)
{
    // Quest 2 pays 120 for a run of two seconds, and is in the middle of one.
    placeAt(60, 3);
    prepare({{"k_ab", "500"}, {"k_ij", "0,1"}, {"k_kl", "1.5"}, {"k_pq", "600"}, {"k_no", "900"}});
    game.start();
    waitForFight();
    const std::string hp = world().monster->hp;

    game.away(100);
    EXPECT_EQ(saved("k_ab"), "620");
    EXPECT_EQ(userInfo().getTimeMoveBonus(), 600); // boosts wait, cooldowns run on
    EXPECT_NEAR(userInfo().getTimeFreeBonus(), 800, 1);
    EXPECT_EQ(world().monster->hp, hp);
    EXPECT_TRUE(shows("3/5"));
    game.wait(1);
    EXPECT_TRUE(showsPicture("reward_coin_bg"));
    game.wait(2);
    EXPECT_FALSE(showsPicture("reward_coin_bg"));

    game.away(100);
    game.restart(100);
    game.wait(1);
    EXPECT_EQ(saved("k_ab"), "620");
    EXPECT_FALSE(showsPicture("reward_coin_bg"));
}

TEST_F(LaunchTest, NothingReachesAGameSceneThatIsGone)
{
    placeAt(60, 2);
    prepare({{"k_rs", "1,0,1,1,1"}});
    game.start();
    waitForFight();
    game.tap("COSTUME_JOIN");
    game.wait(2);
    ASSERT_EQ(scene(), "costume");
    ASSERT_EQ(HelloWorld::getInstance(), nullptr);

    Model::UserInfo& player = userInfo();
    player.setGem(77);
    player.setFloorCount(4, true);
    player.setEquip(static_cast<E_EQUIP>(2), true);
    player.setTimeFreeBonus(10, true);
    player.setTimeVungleBonus(10, true);
    HelloWorld::ShowLoading();
    HelloWorld::HideLoading();
    game.away(10);

    AppDelegate::getInstance()->ShowCostumeToGameScene();
    game.wait(1.1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"77", "4/5"}));
}

} // namespace
