// What a publisher supplies with the game: its key, servers, accounts and links. The values here
// are for development. A settings file is one JSON object of texts, named as the fields below:
//
//     {"gameServer": "https://game.example.com", "achievements": {"Floor300": "id-at-the-store"}}
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class Achievement {
    Floor51WithFirstWeapon,
    Floor100WithoutQuests,
    Floor300,
    Floor500,
    Floor700,
    Floor1000,
    BossInOneBlow, // the boss of a hundredth floor
    Revive10Times,
    Revive20Times,
    Revive50Times,
    ReviveAtFloor100,
    Quest20WithoutLevelling, // bought while no quest before it is above level 1
    Quest1AtLevel300,
    Weapon40,
};

enum class Leaderboard { HighestFloor, TotalFloors };

struct Settings {
    // Enciphers the save and the coupon exchange: 32 characters. A save is readable only under the
    // key that wrote it.
    std::string cipherKey = "rokuzane0development0key00000001";

    // Servers, each an address that the game puts its paths after, so without a closing slash: a
    // scheme and a host, and a path where the server has one. The stand-ins' own address ends in
    // the key made for the launch, as "http://127.0.0.1:40123/KEY". An empty one can't be reached.
    std::string gameServer{};  // cloud saves, attendance and the coupon switch
    std::string inAppServer{}; // the version check and coupons
    // The whole address of the list of other games to advertise, which is asked for with the
    // game's id and platform after a "?".
    std::string crossPromotionServer{};

    // The store.
    std::string packageId = "com.oru.rokuzane";
    std::string storeText = "development"; // goes to the store client with every purchase

    // Accounts with the advertising services.
    std::string appsFlyerDevKey = "development00000000000";
    std::string fyberAppId = "00000";
    std::string fyberSecurityToken = "00000000000000000000000000000000";
    std::string tapjoySdkKey = "development0000000000000000000000000000000000000000000000000";
    std::string pushSenderId = "000000000000";

    // Links.
    std::string faqHost = "https://example.org"; // the page is its "/faq"
    std::string twitterPage = "https://example.org/rokuzane/twitter";
    std::string youtubePage = "https://example.org/rokuzane/video";
    std::string facebookPageId = "000000000000000";
    std::string gamePage = "https://example.org/rokuzane/"; // the link of the hero's share post
    std::string sharePicture = "https://example.org/rokuzane/share.png";

    // Ids at the game service. In the file each is an object keyed by the enumerators' names; an id
    // that is not given is that name.
    std::map<Achievement, std::string> achievements{};
    std::map<Leaderboard, std::string> leaderboards{};

    // The settings in force.
    static Settings& current();

    // Lays a settings file's text over these values. If anything in it is wrong, nothing changes
    // and the result says what, in one line.
    [[nodiscard]] std::optional<std::string> load(std::string_view jsonText);

    std::string idOf(Achievement achievement) const;
    std::string idOf(Leaderboard leaderboard) const;
    std::string storeLink() const { return "market://details?id=" + packageId; }
};
