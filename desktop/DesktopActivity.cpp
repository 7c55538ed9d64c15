/*
 * Answers the game's calls by name: the constructor fills one table from method names to handlers,
 * and invoke runs the one it finds. Handlers that give a value are stored as they are, while
 * addCommand wraps those that give none. A purchase or a video takes two steps: the call opens a
 * sheet, and the player's choice reaches the game through a callback. Some handlers hold the
 * activity's own address, so it must stay where it was made.
 */
#include "desktop/DesktopActivity.h"

#include "Classes/OruFyber.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/ShopInfo.h"
#include "desktop/StandInSheet.h"
#include "engine/Dialog.h"
#include "engine/Log.h"

#include <sys/utsname.h>

#include <algorithm>

namespace desktop {
namespace {

using Arguments = Activity::Arguments;

// The methods that only leave a line in the log. Arguments that hold a key, a token or an account
// stay out of it.
struct LoggedMethod {
    std::string_view name;
    bool showsArguments;
};

// The entries must last as long as the activity: addLogLines stores a reference to each in its
// handler and a view of its name as the key.
constexpr LoggedMethod kLoggedMethods[] = {
    {"AppsFlyerInitialize", false}, {"FyberInitialize", false},
    {"SetTapjoyGcmSender", false},  {"SetTrackerId", false},
    {"FacebookInit", false},        {"OpenFacebookPage", false},
    {"OpenLobiCommunity", false},   {"SendEmail", false},
    {"SetLocalAlarm", false},       {"AppsFlyerTrackEventPurchase", true},
    {"SendTracking", true},         {"PostTwitter", true},
    {"PostFacebook", true},
};

// The argument must be there and hold text; one of another type throws std::bad_variant_access.
std::string_view textAt(Arguments arguments, std::size_t index)
{
    return std::get<std::string_view>(arguments[index]);
}

void logCall(const LoggedMethod& method, Arguments arguments)
{
    std::string line = "stand-in: " + std::string(method.name);
    // For a method that hides its arguments the loop runs over an empty list, so only the name is
    // logged.
    for (const auto& argument : method.showsArguments ? arguments : Arguments{})
        line += ' ' + std::visit([](auto value) { return OruUtils::toString(value); }, argument);
    // A line feed inside an argument would break the entry in two; as a space it leaves the call
    // on one line.
    std::ranges::replace(line, '\n', ' ');
    engine::log(line);
}

// Works byte by byte, so a UTF-8 letter of three bytes gives three escapes: "あ" becomes %E3%81%82.
// A space becomes %20, not a plus sign.
std::string urlEncoded(std::string_view text)
{
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += OruUtils::format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

utsname systemFacts()
{
    // Zeroed first, so that the fields read as empty texts if uname fails.
    utsname facts{};
    uname(&facts);
    return facts;
}

// The number in a product's id is not its count of gems, so the sheet shows its name and price.
std::string describeProduct(std::string_view id)
{
    for (const E_CASH kind : idsFromOne<E_CASH, kCashCount>()) {
        if (const auto& product = Model::ShopInfo::product(kind); product.id == id)
            return OruUtils::format("%s  ¥%s", GameData::GetCashName(kind), product.displayPrice);
    }
    return std::string(id);
}

// The first argument is the product's id. The outcome is not in the call's own result: the sheet's
// answer reports it through CBReceiveAds, as bought or cancelled.
void offerPurchase(Arguments arguments)
{
    showStandInSheet("ストア", "この商品を購入しますか？\n" + describeProduct(textAt(arguments, 0)),
                     [](bool bought) {
                         OruGooglePlay::CBReceiveAds(bought ? OruGooglePlay::RESULT_PURCHASED
                                                            : OruGooglePlay::RESULT_CANCELLED);
                     });
}

void offerVideo(Arguments /*arguments*/)
{
    showStandInSheet("動画広告", "動画を最後まで見たことにしますか？", [](bool watched) {
        OruFyber::CBReceiveRewardVideo(watched ? OruFyber::RESULT_WATCHED
                                               : OruFyber::RESULT_ABORTED);
    });
}

void announceUpdate(Arguments /*arguments*/)
{
    engine::showMessageBox("新しいバージョンがあります。\nA newer version is available.",
                           "アップデート");
}

} // namespace

// The first cipher takes the key from the settings, so calls that pass the same key find it ready.
DesktopActivity::DesktopActivity(const std::filesystem::path& dataDir)
    : cipher_(Settings::current().cipherKey), gameService_(dataDir)
{
    addEnciphering();
    addDevice();
    addGameService();
    addSheets();
    addLogLines();
}

Activity::Result DesktopActivity::invoke(std::string_view method, Arguments arguments,
                                         Result fallback)
{
    const auto found = methods_.find(method);
    // The fallback serves only an unknown name; a command that is found gives a default Result
    // instead.
    if (found == methods_.end())
        return fallback;
    return found->second(arguments);
}

// For both ciphers the second argument is the key. A failure comes back as an empty text, not as
// the fallback.
void DesktopActivity::addEnciphering()
{
    methods_["Encrypt"] = [this](Arguments arguments) {
        return cipherFor(textAt(arguments, 1)).encrypt(textAt(arguments, 0)).value_or("");
    };
    methods_["Decrypt"] = [this](Arguments arguments) {
        return cipherFor(textAt(arguments, 1)).decrypt(textAt(arguments, 0)).value_or("");
    };
    methods_["URLEncode"] = [](Arguments arguments) { return urlEncoded(textAt(arguments, 0)); };
}

void DesktopActivity::addDevice()
{
    methods_["GetGameVersion"] = [](Arguments) { return std::string(ROKUZANE_VERSION); };
    methods_["GetOSVersion"] = [](Arguments) { return std::string(systemFacts().release); };
    methods_["GetDeviceModel"] = [](Arguments) {
        const utsname facts = systemFacts();
        return OruUtils::format("%s %s", facts.sysname, facts.machine);
    };
}

void DesktopActivity::addGameService()
{
    using Local = LocalGameService;
    methods_["IsSignedIn"] = [](Arguments) { return true; };
    methods_["GetGameCenterId"] = [this](Arguments) { return gameService_.playerId(); };

    addCommand("ShowLeaderBoardAll", [](Arguments) { Local::showLeaderboards(); });
    addCommand("ShowLeaderBoard",
               [](Arguments arguments) { Local::showLeaderboards(textAt(arguments, 0)); });
    addCommand("UpdateLeaderBoardScore", [](Arguments arguments) {
        Local::submitScore(textAt(arguments, 0), std::get<int>(arguments[1]));
    });
    addCommand("ShowAchievements", [](Arguments) { Local::showAchievements(); });
    addCommand("UnlockAchievement",
               [](Arguments arguments) { Local::unlock(textAt(arguments, 0)); });
    addCommand("IncrementAchievement", [](Arguments arguments) {
        Local::addSteps(textAt(arguments, 0), std::get<int>(arguments[1]));
    });
    addCommand("SavedGamesUpdate",
               [](Arguments arguments) { Local::saveGame(textAt(arguments, 0)); });
    addCommand("SavedGamesSelect", [](Arguments) { Local::loadGame(); });
}

void DesktopActivity::addSheets()
{
    addCommand("Purchase", offerPurchase);
    addCommand("FyberShowRewardVideo", offerVideo);
    addCommand("ShowUpdateAlert", announceUpdate);
}

void DesktopActivity::addLogLines()
{
    for (const LoggedMethod& method : kLoggedMethods)
        addCommand(method.name, [&method](Arguments arguments) { logCall(method, arguments); });
}

// The map keeps only a view of the name, so its characters must outlive the activity, as literals
// do. A name added twice keeps the later command.
void DesktopActivity::addCommand(std::string_view method, std::function<void(Arguments)> command)
{
    methods_[method] = [command = std::move(command)](Arguments arguments) {
        command(arguments);
        return Result{};
    };
}

// Makes a new cipher only when the key differs from the last one used, so a run of calls with one
// key shares its key schedule. Use the reference at once: the next call with another key replaces
// the cipher behind it.
Cipher& DesktopActivity::cipherFor(std::string_view key)
{
    if (cipher_.key() != key)
        cipher_ = Cipher(key);
    return cipher_;
}

} // namespace desktop
