#include "Classes/OruGooglePlay.h"
#include "Classes/rules/Records.h"
#include "Classes/rules/TimeStamp.h"
#include "engine/Clock.h"
#include "tests/Classes/rules/RulesTest.h"

#include <cstdlib>
#include <ctime>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::string repeated(std::string_view text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

// Seeds, reloads and compares saves. In kSave the lists have their full length, so they can come
// back unchanged: k_ij has 3 + 21 + 1 = 25 entries, and k_opq has 72, six parts for each of twelve
// costume numbers. The ninth entry of k_opq is therefore number 2 of the third part, the cape.
class PersistenceTest : public RulesTest {
protected:
    // A game in progress, as earlier launches wrote it.
    const Texts kSave = {
        {"k_ab", "12345678901234567890123"},
        {"k_ef", "4"},
        {"k_gh", "17"},
        {"k_hi", "3"},
        {"k_fg", "100019,0,2,4,5,6,7,8,9,10,11"},
        {"k_rs", "5,4,0,2,1"},
        {"k_ij", "900,7,1" + repeated(",0", 21) + ",2"},
        {"k_jk", "2"},
        {"k_lm", "11"},
        {"k_mn", "22"},
        {"k_no", "33"},
        {"k_pq", "44"},
        {"k_mno", "55"},
        {"k_opq", "1,1,1,1,1,1,0,0,1" + repeated(",0", 62) + ",1"},
        {"k_rst", "1,1,2,1,1,12"},
        {"k_qdq", "2,999"},
    };

    static void wipe(const Texts& values)
    {
        for (const auto& entry : values)
            engine::store().setText(entry.first, "");
    }

    static void expectStored(const Texts& values)
    {
        for (const auto& [key, text] : values)
            EXPECT_EQ(stored(key), text) << key;
    }

    // Costumes and daily missions have savers of their own, which are called here besides
    // saveAllData.
    static void saveEverything()
    {
        DataManager::saveAllData();
        DataManager::saveCostume();
        DataManager::saveDailyQuest();
    }

    // The stamp must be written before the clock moves and the relaunch must come last, because
    // loading works out the time away from the two. Negative seconds put the clock back.
    static void beAwayFor(double seconds)
    {
        store({{"k_op", TimeStamp::now()}});
        engine::wallClock().advance(seconds);
        relaunch();
    }

    static double questTime(int quest)
    {
        return player().getQuestTime(static_cast<E_QUEST>(quest));
    }
};

TEST_F(PersistenceTest, ASaveLoadsAndIsWrittenBackUnchanged)
{
    store(kSave);
    relaunch();
    EXPECT_EQ(player().getEquip(), 17);
    EXPECT_TRUE(player().getQuest(QUEST_LAST));
    EXPECT_TRUE(player().getArtifact(ARTIFACT_ATTACK));
    EXPECT_FALSE(player().getPet(PET_DRAGON));
    EXPECT_TRUE(player().costumeHave[2][COSTUME_CAPE]);
    EXPECT_THAT((std::array{player().getTimeAttackBonus(), player().getTimeCoinBonus(),
                            player().getTimeFreeBonus(), player().getTimeMoveBonus(),
                            player().getTimeVungleBonus()}),
                ElementsAre(11, 22, 33, 44, 55));

    // Without this, a value that the savers forgot would still match its old text.
    wipe(kSave);
    saveEverything();
    expectStored(kSave);
}

TEST_F(PersistenceTest, ShortListsFillTheirLeadingEntriesAndLongOnesAreCut)
{
    // A list of pets longer than five loses its tail. The costume list gives only two entries, yet
    // six come back set: the first costume of each part is owned whatever the save says.
    store({{"k_fg", "3,0,2"}, {"k_opq", "1,1"}, {"k_rs", "1,2,3,4,5,6,7"}});
    relaunch();
    saveEverything();
    expectStored({{"k_fg", "3,0,2,0,0,0,0,0,0,0,0"},
                  {"k_opq", "1,1,1,1,1,1" + repeated(",0", 66)},
                  {"k_rs", "1,2,3,4,5"}});
}

TEST_F(PersistenceTest, ValuesOutOfRangeLoadAsTheNearestValidOnes)
{
    // Twenty digits, more than a 64-bit integer holds, so each number read from it has to end at
    // its own limit: 900 for a quest, 16 for the second pet.
    const std::string huge = "99999999999999999999";
    store({{"k_ab", "12x4"},
           {"k_gh", "99"},
           {"k_hi", "0"},
           {"k_ef", "9"},
           {"k_jk", "26"},
           {"k_de", "-1"},
           {"k_bc", "-7"},
           {"k_lm", "-5"},
           {"k_rst", "0,13,x"},
           {"k_rs", "-1," + huge},
           {"k_ij", huge},
           {"k_fg", "-1,0,0,0,70,0,13"},
           {"k_kl", "nan"},
           {"k_op", huge},
           {"k_av", "60"},
           {"d_revival", "-3"}});
    engine::store().setText("k_wx3", "");
    // Text without the cipher mark can't be deciphered; the boost it belongs to loads as 0.
    engine::store().setText("k_mn", "no cipher text");
    relaunch();
    saveEverything();
    expectStored({{"k_ab", "10"},
                  {"k_gh", "53"},
                  {"k_hi", "1"},
                  {"k_ef", "5"},
                  {"k_jk", "25"},
                  {"k_lm", "0"},
                  {"k_mn", "0"},
                  {"k_rst", "1,12,1,1,1,1"},
                  {"k_rs", "0,16,0,0,0"},
                  {"k_ij", "900" + repeated(",0", 24)},
                  {"k_fg", "0,0,0,0,25,0,10,0,0,0,0"}});
    EXPECT_EQ(player().getFloor(), 1);
    // Keys may be negative, so -7 is kept where a floor of -1 becomes 1.
    EXPECT_EQ(player().getKey(), -7);
    EXPECT_EQ(player().getHitBuff(), 50);
    EXPECT_EQ(questTime(2), 0);
    EXPECT_EQ(Records::lifeNumber(), 1);
    EXPECT_EQ(StoreKey::kMonsterHp.get(), "0");

    // No relaunch is needed here, as the floor is read from the store when asked for.
    store({{"k_de", huge}});
    EXPECT_EQ(player().getFloor(), kMaxFloor);
    EXPECT_GT(GameData::GetMonsterHp().size(), 2000U);
}

TEST_F(PersistenceTest, TimeAwayRunsDownCooldownsAndQuestsButNotBoosts)
{
    // The times in k_kl begin with quest 2. After 120 seconds 500.5 becomes 380.5 and 60 stops at
    // 0, while -1 is no running time and stays. Quest 5 is at level 0 and keeps its 30.
    store({{"k_no", "100"},
           {"k_mno", "500"},
           {"k_lm", "100"},
           {"k_ij", "1,1,1,1,0"},
           {"k_kl", "500.5,60,-1,30"}});
    beAwayFor(120);
    EXPECT_EQ(player().getTimeFreeBonus(), 0);
    EXPECT_EQ(player().getTimeVungleBonus(), 380);
    EXPECT_EQ(player().getTimeAttackBonus(), 100);
    EXPECT_THAT((std::array{questTime(1), questTime(2), questTime(3), questTime(4), questTime(5)}),
                ElementsAre(1, 380.5, 0, -1, 30));

    own(5, 4); // locked quests are saved with their whole time, as the costume cuts it
    DataManager::saveQuestTime();
    // The fourth entry is quest 5, still locked: its 30 seconds are saved as 24, a fifth less.
    EXPECT_THAT(stored("k_kl"), testing::StartsWith("380.5,0,-1,24,48,"));
    // Saving the quest times also renews the stamp, so the next absence counts from this save.
    EXPECT_EQ(stored("k_op"), TimeStamp::now());
}

TEST_F(PersistenceTest, TheHamsterRunsAQuestEveryTwentySecondsAway)
{
    beAwayFor(120);
    EXPECT_EQ(player().backgroundQuestCount, 0);
    store({{"k_rs", "0,1"}});
    // Whole runs only: 139 / 20 gives 6. Five hours would make 900 runs, but the count stops at
    // 540, which is three hours' worth. A clock that was put back gives none.
    for (const auto& [seconds, runs] : {std::pair{139, 6}, {5 * 3600, 540}, {-600, 0}}) {
        beAwayFor(seconds);
        EXPECT_EQ(player().backgroundQuestCount, runs) << seconds;
    }
}

class TimeStampTest : public RulesTest {
protected:
    // Sets a zone one hour ahead of UTC with summer time from the last Sunday in March to the last
    // in October. The C library is sure to take up the change only at tzset, so the destructor
    // calls it too, for the tests that follow.
    TimeStampTest()
    {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~TimeStampTest() override
    {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TimeStampTest, SummerTimeLosesNoHour)
{
    engine::wallClock().set(1467720429); // 5 July 2016, 14:07:09 summer time
    // The fields are those of std::tm: seconds, minutes, hours, day, month counted from 0 and
    // years since 1900. Reading the stamp below as winter time would put the difference an hour
    // off 120.
    EXPECT_EQ(TimeStamp::now(), "9,7,14,5,6,116");
    EXPECT_EQ(TimeStamp::secondsSince("9,5,14,5,6,116"), 120);
}

TEST_F(TimeStampTest, TheLastNumberOfAShortStampFillsTheRest)
{
    engine::wallClock().set(0);
    // The missing day, month and year all become 5. That year is 1905, before the clock's 1970, so
    // the difference is positive.
    EXPECT_EQ(TimeStamp::secondsSince("10,20,5"), TimeStamp::secondsSince("10,20,5,5,5,5"));
    EXPECT_GT(TimeStamp::secondsSince("10,20,5"), 0);
}

using CloudTest = PersistenceTest;

TEST_F(CloudTest, ANewPlayersDocument)
{
    // Compared as exact text, so the order of members, the indentation and the choice between
    // text, number and boolean all count. There is no k_climb, as no climb is in progress.
    EXPECT_EQ(DataManager::saveCloudData(), R"({
    "k_ab": "10",
    "k_bc": "0",
    "k_cd": "0",
    "k_de": "1",
    "k_ef": "1",
    "k_gh": "1",
    "k_hi": "1",
    "k_fg": "0,0,0,0,0,0,0,0,0,0,0",
    "k_rs": "0,0,0,0,0",
    "k_ij": "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "k_jk": "0",
    "k_lm": "0",
    "k_mn": "0",
    "k_no": "0",
    "k_pq": "0",
    "k_mno": "0",
    "k_wx3": "0",
    "k_yz": false,
    "package": 0,
    "package2": 0,
    "tuto1": 1,
    "COMIC_SHOW": "0,0,0,0,0,0,0,0,0,0,0,",
    "version": 0
})");
}

TEST_F(CloudTest, TheCountsAndTheFloorAreWhatTheRecordMakesOfTheStore)
{
    store({{"k_bc", "12"}, {"k_cd", "oops"}, {"k_de", "-1"}});
    relaunch();
    const std::string document = DataManager::saveCloudData();
    // The document carries the values as the game reads them, not the raw texts: "oops" becomes 0
    // and floor -1 becomes 1.
    EXPECT_THAT(document, HasSubstr(R"("k_bc": "12")"));
    EXPECT_THAT(document, HasSubstr(R"("k_cd": "0")"));
    EXPECT_THAT(document, HasSubstr(R"("k_de": "1")"));
}

TEST_F(CloudTest, ALoadBringsBackAllButTheGemVideoCooldown)
{
    Texts save = kSave;
    save.insert({{"k_bc", "-4"},
                 {"k_cd", "70"},
                 {"k_de", "321"},
                 {"d_high_stage", "400"},
                 {"d_total_stage", "900"},
                 {"d_revival", "3"},
                 {"k_qr", "ABCD,EFGH"},
                 {"k_bq", "1"},
                 {"k_av", "5"},
                 {"k_aw", "6"}});
    store(save);
    engine::Store& plain = engine::store();
    // These values are kept without the cipher, so the store helper, which adds the cipher mark,
    // can't seed them.
    const auto setPlainValues = [&](int number) {
        plain.setText("k_wx3", std::to_string(number));
        plain.setInt("package2", number);
        plain.setBool("k_yz", number != 0);
        plain.setBool("CLEAR_300_NEW_2", number != 0);
    };
    setPlainValues(5);
    relaunch();
    const std::string document = DataManager::saveCloudData();
    // The cooldown is in the document, so its absence after the load is the loader's doing.
    EXPECT_THAT(document, HasSubstr(R"("k_mno": "55")"));

    wipe(save);
    setPlainValues(0);
    relaunch();
    ASSERT_TRUE(DataManager::loadCloudData(true, document));
    save["k_mno"] = "";
    expectStored(save);
    EXPECT_EQ(plain.getText("k_wx3"), "5");
    EXPECT_EQ(plain.getInt("package2"), 5);
    EXPECT_TRUE(plain.getBool("k_yz"));
    EXPECT_TRUE(plain.getBool("CLEAR_300_NEW_2"));
    // The game is stopped while the player still has the old 10 gold and restarted once the loaded
    // gold is in place.
    EXPECT_THAT(game.steps, ElementsAre("hide", "stop with 10", "restart with " + save["k_ab"]));
}

// A save made during the climb has the loaded game finish it; the climb of the game that a load
// replaces is not the loaded game's.
TEST_F(CloudTest, TheClimbInProgressTravelsWithTheSave)
{
    store({{"k_de", "101"}, {"k_climb", "101"}});
    relaunch();
    const std::string duringTheClimb = DataManager::saveCloudData();
    EXPECT_THAT(duringTheClimb, HasSubstr(R"("k_climb": "101")"));
    store({{"k_climb", ""}});
    relaunch();
    const std::string afterIt = DataManager::saveCloudData();
    EXPECT_THAT(afterIt, Not(HasSubstr("k_climb")));

    ASSERT_TRUE(DataManager::loadCloudData(true, duringTheClimb));
    EXPECT_EQ(stored("k_climb"), "101");
    // A climb is the exception among absent members: a document without one clears the local climb
    // instead of keeping it.
    store({{"k_climb", "7"}});
    ASSERT_TRUE(DataManager::loadCloudData(true, afterIt));
    EXPECT_EQ(stored("k_climb"), "");
}

TEST_F(CloudTest, AbsentAndNullMembersKeepTheLocalValue)
{
    store({{"k_cd", "70"}, {"k_de", "321"}});
    // Loading changes the gold but must not call listeners that belong to the scene being
    // replaced.
    player().onCurrencyChanged = [] { ADD_FAILURE() << "the old scene was called"; };
    ASSERT_TRUE(DataManager::loadCloudData(
        true, R"({"k_ab": "99", "k_cd": null, "COMIC_SHOW": "0,1,1", "unknown": []})"));
    expectStored({{"k_ab", "99"}, {"k_cd", "70"}, {"k_de", "321"}});
    EXPECT_TRUE(engine::store().getBool("CLEAR_100"));
    // Off although the floor is 321, so the floor alone does not set it.
    EXPECT_FALSE(engine::store().getBool("CLEAR_300"));
}

TEST_F(CloudTest, ABadDocumentChangesNothing)
{
    // A new player has 10 gold, so this makes 15, unsaved. Each bad document that parses starts
    // with a sound k_ab, which would show if members were applied before the whole was checked.
    player().setGold("5", false);
    EXPECT_FALSE(DataManager::loadCloudData(false, R"({"k_ab": "99"})"));
    for (const char* text :
         {"", "[]", R"({"k_ab": "99")", R"({"k_ab": "99", "k_aw": 1})",
          R"({"k_ab": "99", "tuto1": "1"})", R"({"k_ab": "99", "version": 1.5})",
          R"({"k_ab": "99", "k_yz": 0})", R"({"k_ab": "99", "COMIC_SHOW": true})"}) {
        EXPECT_FALSE(DataManager::isValidCloudData(text)) << text;
        EXPECT_FALSE(DataManager::loadCloudData(true, text)) << text;
    }
    EXPECT_EQ(player().getGold(), "15");
    EXPECT_EQ(stored("k_ab"), "");
    // One hide for the load reported as failed and one for each of the eight texts: a failed load
    // still takes the overlay away, and nothing is stopped or restarted.
    EXPECT_EQ(game.steps, std::vector<std::string>(9, "hide"));
}

TEST_F(CloudTest, APickedSavedGameIsLoaded)
{
    // Choosing comes first, as it prepares the handler that the callback then reaches.
    DataManager::selectCloudData();
    OruGooglePlay::CBSavedGamesLoad(true, R"({"k_ab": "99"})");
    EXPECT_EQ(player().getGold(), "99");
}

} // namespace
