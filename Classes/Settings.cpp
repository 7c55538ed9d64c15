/*
 * Reads the settings into a copy of the present values, and takes the copy over only once every
 * member has been accepted and the key's length checked. The tables pair each name in the file
 * with a field or enumerator and serve both ways: loading searches them by name, while idOf
 * searches by value for the name to fall back on. Errors pass up as optional texts, where nullopt
 * means success, and the first one ends the load.
 */
#include "Classes/Settings.h"

#include "Classes/Json.h"

#include <algorithm>
#include <span>

namespace {

using Error = std::optional<std::string>;

// The message in `load` spells this number out, so the two must change together.
constexpr std::size_t kCipherKeyLength = 32;

template <class T>
struct Named {
    std::string_view name;
    T value;
};

// Pointers to members let one reader fill any of these fields. A text field added to Settings
// can't be set from a file until it has an entry here, as names not listed are refused.
constexpr Named<std::string Settings::*> kTexts[] = {
    {"cipherKey", &Settings::cipherKey},
    {"gameServer", &Settings::gameServer},
    {"inAppServer", &Settings::inAppServer},
    {"crossPromotionServer", &Settings::crossPromotionServer},
    {"packageId", &Settings::packageId},
    {"storeText", &Settings::storeText},
    {"appsFlyerDevKey", &Settings::appsFlyerDevKey},
    {"fyberAppId", &Settings::fyberAppId},
    {"fyberSecurityToken", &Settings::fyberSecurityToken},
    {"tapjoySdkKey", &Settings::tapjoySdkKey},
    {"pushSenderId", &Settings::pushSenderId},
    {"faqHost", &Settings::faqHost},
    {"twitterPage", &Settings::twitterPage},
    {"youtubePage", &Settings::youtubePage},
    {"facebookPageId", &Settings::facebookPageId},
    {"gamePage", &Settings::gamePage},
    {"sharePicture", &Settings::sharePicture},
};

// Needs an entry for every enumerator: idIn uses what it finds here without checking that it found
// anything.
constexpr Named<Achievement> kAchievements[] = {
    {"Floor51WithFirstWeapon", Achievement::Floor51WithFirstWeapon},
    {"Floor100WithoutQuests", Achievement::Floor100WithoutQuests},
    {"Floor300", Achievement::Floor300},
    {"Floor500", Achievement::Floor500},
    {"Floor700", Achievement::Floor700},
    {"Floor1000", Achievement::Floor1000},
    {"BossInOneBlow", Achievement::BossInOneBlow},
    {"Revive10Times", Achievement::Revive10Times},
    {"Revive20Times", Achievement::Revive20Times},
    {"Revive50Times", Achievement::Revive50Times},
    {"ReviveAtFloor100", Achievement::ReviveAtFloor100},
    {"Quest20WithoutLevelling", Achievement::Quest20WithoutLevelling},
    {"Quest1AtLevel300", Achievement::Quest1AtLevel300},
    {"Weapon40", Achievement::Weapon40},
};

constexpr Named<Leaderboard> kLeaderboards[] = {
    {"HighestFloor", Leaderboard::HighestFloor},
    {"TotalFloors", Leaderboard::TotalFloors},
};

Error complaint(std::string_view name, std::string_view problem)
{
    return "the setting \"" + std::string(name) + "\" " + std::string(problem);
}

// Reads one member into the text that `slotOf` gives for its entry in `known`.
template <class T, class SlotOf>
Error readText(const json::Value::Member& member, std::span<const Named<T>> known, SlotOf slotOf)
{
    const std::string_view name = member.name.GetString();
    const auto entry = std::ranges::find(known, name, &Named<T>::name);
    if (entry == known.end())
        return complaint(name, "is unknown");
    const auto text = json::text(member.value);
    if (!text)
        return complaint(name, "must be a text");
    // The slot is asked for only after both checks, since for ids the asking itself creates the
    // map entry.
    slotOf(entry->value) = *text;
    return std::nullopt;
}

template <class T>
Error readIds(const json::Value::Member& group, std::span<const Named<T>> known,
              std::map<T, std::string>& ids)
{
    if (!group.value.IsObject())
        return complaint(group.name.GetString(), "must be an object");
    for (const auto& member : group.value.GetObject()) {
        // The `auto&` return type matters: without it the lambda would return a copy, and the id
        // would be assigned to that instead of the map.
        if (auto error = readText(
                member, known, [&](T key) -> auto& { return ids[key]; }))
            return error;
    }
    return std::nullopt;
}

Error readMember(const json::Value::Member& member, Settings& settings)
{
    const std::string_view name = member.name.GetString();
    if (name == "achievements")
        return readIds<Achievement>(member, kAchievements, settings.achievements);
    if (name == "leaderboards")
        return readIds<Leaderboard>(member, kLeaderboards, settings.leaderboards);
    // The type is named outright because it can't be deduced from an array passed as a span.
    return readText<std::string Settings::*>(
        member, kTexts, [&](auto field) -> auto& { return settings.*field; });
}

template <class T>
std::string idIn(const std::map<T, std::string>& ids, std::span<const Named<T>> known, T key)
{
    // An id given as an empty text still counts as given, so the name doesn't replace it.
    if (const auto given = ids.find(key); given != ids.end())
        return given->second;
    return std::string(std::ranges::find(known, key, &Named<T>::value)->name);
}

} // namespace

Settings& Settings::current()
{
    static Settings settings;
    return settings;
}

std::optional<std::string> Settings::load(std::string_view jsonText)
{
    const auto document = json::parse(jsonText);
    if (!document.IsObject())
        return "the settings must be one JSON object";

    // Starting from the present values means a file may name just some settings. A second load
    // lays its ids over those of the first, and ids it doesn't mention remain.
    Settings loaded = *this;
    for (const auto& member : document.GetObject()) {
        if (auto error = readMember(member, loaded))
            return error;
    }
    // Checked after all members, so it also covers a key that the file left as it was. The size
    // counts bytes, so a character outside ASCII takes more than one of the 32.
    if (loaded.cipherKey.size() != kCipherKeyLength)
        return complaint("cipherKey", "must have 32 characters");
    *this = std::move(loaded);
    return std::nullopt;
}

std::string Settings::idOf(Achievement achievement) const
{
    return idIn<Achievement>(achievements, kAchievements, achievement);
}

std::string Settings::idOf(Leaderboard leaderboard) const
{
    return idIn<Leaderboard>(leaderboards, kLeaderboards, leaderboard);
}
