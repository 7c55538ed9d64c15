/*
 * Checks the text cipher by itself, then the services that answer the game's calls for purchases,
 * adverts, records and saves on the desktop. The fixture builds StandIns over a temporary folder,
 * and the tests then use the same static calls as the game and read the answers from callbacks,
 * label texts, files or stderr. Building StandIns again over the same folder plays the part of a
 * restart, so what is still known afterwards did not live in the old object alone. The settings
 * are global: a test sets them before it builds, and the fixture clears them at the end.
 */
#include "desktop/StandIns.h"

#include "Classes/OruAes256.h"
#include "Classes/OruAppsFlyer.h"
#include "Classes/OruFyber.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruTapjoy.h"
#include "desktop/Cipher.h"
#include "desktop/LocalGameService.h"
#include "engine/Label.h"
#include "engine/Store.h"
#include "tests/support/Files.h"
#include "tests/support/FingerFixture.h"
#include "tests/support/SmallDisk.h"
#include "tools/playtest/TemporaryFolder.h"

using namespace desktop;
using namespace testing;
using engine::store;

namespace {

// Thirty-two characters of one byte each, the length of an AES-256 key.
constexpr char kKey[] = "0123456789abcdefghijklmnopqrstuv";

TEST(Cipher, ReadsWhatAnotherImplementationWrote)
{
    // From Java's AES/GCM/NoPadding, with the nonce 0, 1, ... 11.
    EXPECT_EQ(Cipher(kKey).decrypt("AAECAwQFBgcICQoL+aERCJ5qxmJKWSV7L21QWXhMR8gT1uP82pRttQ=="),
              "12345,勇者");
}

TEST(Cipher, TextsComeBackAndNeverLookTheSameTwice)
{
    Cipher writer(kKey);
    // A second object with the same key has to read the text, so whatever decryption needs besides
    // the key must travel inside it.
    Cipher reader(kKey);
    // The length 3 keeps the zero byte, at which a plain literal would end. For the empty text
    // decrypt must give an empty string, which differs from nullopt.
    for (const std::string& text : {std::string(), std::string("0"), std::string("3,"),
                                    std::string("a\0b", 3), std::string(5000, '9')}) {
        const std::string sealed = writer.encrypt(text).value();
        EXPECT_EQ(reader.decrypt(sealed), text);
        EXPECT_EQ(writer.decrypt(sealed), text);
        EXPECT_NE(writer.encrypt(text), sealed);
        // In the first round this is the reader's first encryption and `sealed` was the writer's,
        // so nonces that began alike in every object would show up here.
        EXPECT_NE(reader.encrypt(text), sealed);
    }
}

TEST(Cipher, DamageAndWrongKeysGiveNothingAndDoNoHarm)
{
    Cipher cipher(kKey);
    const std::string sealed = cipher.encrypt("12345").value();
    std::string altered = sealed;
    // The first 16 characters hold the 12-byte nonce, so character 18 lies in the encrypted text.
    // Picking A or B guarantees a change that is still valid Base64, which leaves it to the GCM
    // tag to expose it.
    altered[18] = altered[18] == 'A' ? 'B' : 'A';
    // `sealed` is 12 + 5 + 16 = 33 bytes, or 44 characters without padding. Cutting 4 characters
    // takes 3 whole bytes off the nonce and still leaves valid Base64; the added mark is not
    // Base64 at all.
    for (const std::string& text : {std::string(), std::string("=="), std::string("12345"), altered,
                                    sealed.substr(4), sealed + "!"})
        EXPECT_EQ(cipher.decrypt(text), std::nullopt) << text;
    EXPECT_EQ(Cipher(std::string(32, 'x')).decrypt(sealed), std::nullopt);
    EXPECT_EQ(Cipher("short").encrypt("12345"), std::nullopt);
    EXPECT_EQ(cipher.decrypt(sealed), "12345");
}

class StandInsTest : public FingerFixture {
protected:
    // Runs after failed tests too, so that a cipherKey set by one test cannot reach the next.
    ~StandInsTest() override { Settings::current() = {}; }

    static std::string shownText()
    {
        std::string text;
        // Each label ends with a line break, which lets a test match the end of a label as well as
        // its words.
        engine::stage().visitShown([&](engine::Node& node) {
            if (const auto* label = dynamic_cast<engine::Label*>(&node))
                text += label->text() + '\n';
        });
        return text;
    }

    // Answers the sheet that `request` brings up, and gives what the game then hears.
    template <class Request>
    std::vector<int> answerSheet(Request request, std::string_view button)
    {
        // A list rather than one value, so that a callback that runs twice or not at all fails the
        // test.
        std::vector<int> results;
        request([&](int result) { results.push_back(result); });
        frame();
        EXPECT_THAT(shownText(), HasSubstr("no money"));
        // The sheet must wait for the button: a result before the tap would mean that the request
        // answered itself.
        EXPECT_THAT(results, IsEmpty());
        EXPECT_TRUE(tapButton(button));
        engine.runFor(0.1);
        return results;
    }

    // Must stay above standIns, which takes its path when built and has to be destroyed before the
    // folder.
    playtest::TemporaryFolder folder;
    // Optional so that emplace can destroy the old object before it builds the next one. If that
    // constructor throws, standIns is left empty.
    std::optional<StandIns> standIns{std::in_place, folder.path()};
};

TEST_F(StandInsTest, ASaveUnderAnotherKeyIsRefusedButADamagedValueIsNot)
{
    store().setText("k_wx3", "120");
    EXPECT_NO_THROW(standIns.emplace(folder.path()));

    // One value that can't be read beside one that can is taken as damage to that value alone: the
    // start succeeds, and the damaged one decrypts to an empty string.
    store().setText("k_ab", "damaged");
    store().setText("k_cd", OruAes256::Encrypt("500"));
    EXPECT_NO_THROW(standIns.emplace(folder.path()));
    EXPECT_EQ(OruAes256::Decrypt(store().getText("k_ab")), "");
    EXPECT_EQ(OruAes256::Decrypt(store().getText("k_cd")), "500");

    // The stored values stay as they were and only the key changes, so now k_cd can't be read
    // either and the start is refused. The message names the setting but must not show the key.
    Settings::current().cipherKey = kKey;
    EXPECT_THAT([this] { standIns.emplace(folder.path()); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("another \"cipherKey\""), Not(HasSubstr(kKey)))));
}

TEST_F(StandInsTest, ThePlayerIdBelongsToTheDataFolder)
{
    const std::string id = OruGooglePlay::GetGameCenterId();
    EXPECT_THAT(id, MatchesRegex("[a-z0-9]+"));
    standIns.emplace(folder.path());
    EXPECT_EQ(OruGooglePlay::GetGameCenterId(), id);

    const playtest::TemporaryFolder otherFolder;
    standIns.emplace(otherFolder.path());
    EXPECT_NE(OruGooglePlay::GetGameCenterId(), id);

    // As when the player keeps his id elsewhere.
    std::filesystem::remove(otherFolder / "player-id");
    // The id file made for this folder had to go first, because create_symlink fails on a name
    // that exists. The service must then read the id through the link.
    std::filesystem::create_symlink(folder / "player-id", otherFolder / "player-id");
    EXPECT_EQ(LocalGameService(otherFolder.path()).playerId(), id);
}

// An empty one is what a full disk used to leave.
TEST_F(StandInsTest, APlayerIdIsWrittenWholeOrNotAtAll)
{
    const std::string disk = folder / "disk";
    std::filesystem::create_directory(disk);
    const SmallDisk smallDisk(disk);
    if (!smallDisk.isMounted())
        GTEST_SKIP() << "a disk of its own can't be mounted here";
    smallDisk.fill();
    // The braces matter: `LocalGameService(disk);` would declare a variable named disk instead of
    // passing the path.
    EXPECT_THAT([&] { LocalGameService{disk}; },
                ThrowsMessage<std::runtime_error>(StrEq("cannot write the player's id to " + disk +
                                                        "/player-id: the disk is full")));
    // The failed attempt leaves neither an empty id nor a part of one behind.
    EXPECT_THAT(namesIn(disk), ElementsAre("filler"));

    // An empty file counts as no id, so the next start must replace it instead of returning an
    // empty string.
    writeFile(disk + "/player-id", "");
    smallDisk.makeRoom();
    const std::string id = LocalGameService(disk).playerId();
    EXPECT_THAT(id, MatchesRegex("local[0-9a-f]{16}"));
    EXPECT_EQ(readFile(disk + "/player-id"), id + '\n');
    EXPECT_THAT(namesIn(disk), ElementsAre("player-id"));
}

// A part that a killed start left, or a link put in its place, is neither kept nor written through.
TEST_F(StandInsTest, ANewPlayerIdIsWrittenAfreshBesideItsFile)
{
    const std::string data = folder / "data";
    std::filesystem::create_directory(data);
    writeFile(folder / "other", "another file");
    for (const bool isLink : {false, true}) {
        // In the second round this removes the id written in the first, without which the service
        // would have no reason to write a new one.
        std::filesystem::remove(data + "/player-id");
        if (isLink)
            std::filesystem::create_symlink(folder / "other", data + "/player-id.part");
        else
            writeFile(data + "/player-id.part", "local");
        const std::string id = LocalGameService(data).playerId();
        EXPECT_THAT(id, MatchesRegex("local[0-9a-f]{16}"));
        // symlink_status does not follow links, so a link that had been renamed to player-id would
        // be noticed here.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(data + "/player-id")));
        EXPECT_EQ(readFile(data + "/player-id"), id + '\n');
        EXPECT_THAT(namesIn(data), ElementsAre("player-id"));
        EXPECT_EQ(readFile(folder / "other"), "another file");
    }
}

TEST_F(StandInsTest, APartThatCannotBeRemovedIsNamed)
{
    const std::string data = folder / "data";
    // A directory takes the part's name. std::filesystem::remove would delete an empty one, so the
    // error shows that the service removes only files there.
    std::filesystem::create_directories(data + "/player-id.part");
    EXPECT_THAT([&] { LocalGameService{data}; },
                ThrowsMessage<std::runtime_error>(
                    StrEq("cannot write the player's id to " + data +
                          "/player-id: player-id.part beside it cannot be removed")));
    EXPECT_THAT(namesIn(data), ElementsAre("player-id.part"));
}

TEST_F(StandInsTest, EachSheetAnswersAsItsButtonSays)
{
    // Success is 1 for a purchase but 0 for the video and the wall, where 1 is what a cancelled
    // wall gives. Mixing them up would turn a refusal into a reward.
    const auto purchase = [](auto callback) { OruGooglePlay::Purchase("gem_100", callback); };
    EXPECT_THAT(answerSheet(purchase, "STANDIN_OK"), ElementsAre(1));
    EXPECT_THAT(answerSheet(purchase, "STANDIN_CANCEL"), ElementsAre(Ne(1)));

    EXPECT_THAT(answerSheet(OruFyber::ShowRewardVideo, "STANDIN_OK"), ElementsAre(0));
    EXPECT_THAT(answerSheet(OruFyber::ShowRewardVideo, "STANDIN_CANCEL"), ElementsAre(Ne(0)));

    const auto wall = [](auto callback) { OruTapjoy::ShowPlacement("placement_ads", callback); };
    EXPECT_THAT(answerSheet(wall, "STANDIN_OK"), ElementsAre(0));
    EXPECT_EQ(OruTapjoy::getInstance().earnedCurrency, 10);
    EXPECT_THAT(answerSheet(wall, "STANDIN_CANCEL"), ElementsAre(1));
}

TEST_F(StandInsTest, RecordsAndAchievementsAreKeptAndShown)
{
    OruGooglePlay::UpdateLeaderBoardScore(Leaderboard::HighestFloor, 120);
    // The lower score comes last and must not replace the record of 120.
    OruGooglePlay::UpdateLeaderBoardScore(Leaderboard::HighestFloor, 3);
    OruGooglePlay::UnlockAchievement(Achievement::Floor300);
    // Ten steps complete the first achievement and leave the second at 10/20. The line break
    // expected after the completed one shows that it no longer carries a count.
    for (int revivals = 0; revivals < 10; ++revivals) {
        OruGooglePlay::IncrementAchievement(Achievement::Revive10Times);
        OruGooglePlay::IncrementAchievement(Achievement::Revive20Times);
    }
    standIns.emplace(folder.path());

    OruGooglePlay::ShowLeaderBoardAll();
    OruGooglePlay::ShowAchievements();
    EXPECT_THAT(shownText(),
                AllOf(HasSubstr("最高到達階: 120階"), HasSubstr("★ 300階"), HasSubstr("☆ 500階"),
                      HasSubstr("★ 10回転生する\n"), HasSubstr("☆ 20回転生する (10/20)")));
}

TEST_F(StandInsTest, ASavedGameComesBack)
{
    std::vector<std::string> heard;
    const auto onLoad = [&](bool ok, const std::string& data) {
        heard.push_back(ok ? data : "none");
    };
    // Nothing has been saved yet, so this load reports failure. The calls are answered in the
    // order made, and the second load already sees the update that came just before it.
    OruGooglePlay::SavedGamesSelect(onLoad);
    OruGooglePlay::SavedGamesUpdate(
        "progress", [&](bool ok) { heard.emplace_back(ok ? "saved" : "lost"); }, true);
    OruGooglePlay::SavedGamesSelect(onLoad);
    frame();
    EXPECT_THAT(heard, ElementsAre("none", "saved", "progress"));
}

TEST_F(StandInsTest, TheLogTellsOfTrackingButNeverOfKeys)
{
    // Capturing lasts until GetCapturedStderr. The key is the first argument for AppsFlyer but the
    // second for Fyber, and a leak from any of these calls would put the word in the captured
    // text.
    internal::CaptureStderr();
    OruAppsFlyer::Initialize("SECRET", "app");
    OruFyber::Initialize("app", "SECRET");
    OruTapjoy::Connect("SECRET");
    OruTapjoy::SetTapjoyGcmSenderId("SECRET");
    OruAppsFlyer::TrackEventPurchase("gem_100", "120", "JPY");
    EXPECT_THAT(internal::GetCapturedStderr(),
                AllOf(HasSubstr("FyberInitialize"), HasSubstr("gem_100 120 JPY"),
                      Not(HasSubstr("SECRET"))));
}

} // namespace
