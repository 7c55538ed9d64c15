// The cloud-save document: one JSON object whose members are store keys with their plain values.
#include "Classes/Json.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/rules/UserInfo.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <variant>

namespace {

using namespace StoreKey;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// An enciphered value, which travels as plain text. Empty, it is left out of the document. Where
// the record reads it, the document holds what the record makes of it.
struct Deciphered {
    EncipheredValue stored;
    std::string (*fromRecord)() = nullptr;
    bool restored = true;
    std::string_view key = stored.key;

    std::string get() const { return fromRecord ? fromRecord() : stored.getText(); }
    void set(std::string_view text) const
    {
        if (restored)
            stored.setText(text);
    }
};

// The comics' flags as one text, each followed by a comma. One without its comma doesn't count.
struct ComicFlags {
    std::string_view key = "COMIC_SHOW";

    static std::string get()
    {
        std::string flags;
        for (const E_COMIC comic : kAllComics)
            flags += comicSeen(comic).get() ? "1," : "0,";
        return flags;
    }
    static void set(std::string_view text)
    {
        const auto flags = OruUtils::split(text);
        for (std::size_t i = 0; i < kAllComics.size() && i + 1 < flags.size(); ++i)
            comicSeen(kAllComics[i]).set(OruUtils::toInt(flags[i]) != 0);
    }
};

using Member = std::variant<Deciphered, ComicFlags, PlainText, PlainFlag, PlainInt>;

constexpr Member kMembers[] = {
    Deciphered{kCostumesWorn},
    Deciphered{kCostumesOwned},
    Deciphered{kGold},
    Deciphered{kKeys, [] { return std::to_string(Model::UserInfo::getInstance()->getKey()); }},
    Deciphered{kGems, [] { return std::to_string(Model::UserInfo::getInstance()->getGem()); }},
    Deciphered{kFloor, [] { return std::to_string(Model::UserInfo::getInstance()->getFloor()); }},
    Deciphered{kFloorStep},
    // A save made during the climb, which the loaded game finishes as a start finishes it.
    Deciphered{kClimbingTo},
    Deciphered{kEquip},
    Deciphered{kEquipLevel},
    Deciphered{kArtifactLevels},
    Deciphered{kPetLevels},
    Deciphered{kQuestLevels},
    Deciphered{kQuestAuto},
    Deciphered{kAttackBoost},
    Deciphered{kCoinBoost},
    Deciphered{kGoldVideoCooldown},
    Deciphered{kMoveBoost},
    // A load must not be a way to watch the gem video again.
    Deciphered{.stored = kGemVideoCooldown, .restored = false},
    Deciphered{kHighestFloor},
    Deciphered{kTotalFloors},
    Deciphered{kLifeNumber},
    Deciphered{kUsedCoupons},
    kMonsterHp,
    kMonsterWasHit,
    kBeginnerPackage,
    kIntermediatePackage,
    kTutorialStep,
    ComicFlags{},
    kFormatVersion,
    Deciphered{kDailyQuestProgress},
    Deciphered{kReviveSpecial},
    Deciphered{kHitBuff},
    Deciphered{kHellBuff},
};

template <typename Visit>
void forEachMember(Visit visit)
{
    for (const Member& member : kMembers)
        std::visit(visit, member);
}

void writeKey(Writer& writer, std::string_view key)
{
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

void write(Writer& writer, std::string_view key, const std::string& text)
{
    if (text.empty())
        return;
    writeKey(writer, key);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, std::string_view key, int number)
{
    writeKey(writer, key);
    writer.Int(number);
}

void write(Writer& writer, std::string_view key, bool flag)
{
    writeKey(writer, key);
    writer.Bool(flag);
}

// The member's value in a document, if it is there and of the member's type.
template <typename Stored>
auto valueOf(const Stored& member, const json::Value& document)
{
    if constexpr (std::is_same_v<Stored, PlainInt>)
        return json::integer(document, member.key);
    else if constexpr (std::is_same_v<Stored, PlainFlag>)
        return json::boolean(document, member.key);
    else
        return json::text(document, member.key);
}

bool isValid(const json::Value& document)
{
    bool valid = document.IsObject();
    forEachMember([&](const auto& member) {
        if (!json::member(document, member.key).IsNull() && !valueOf(member, document).has_value())
            valid = false;
    });
    return valid;
}

} // namespace

std::string DataManager::saveCloudData()
{
    saveAllData();

    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    forEachMember([&](const auto& member) { write(writer, member.key, member.get()); });
    writer.EndObject();
    return {text.GetString(), text.GetSize()};
}

bool DataManager::isValidCloudData(std::string_view text)
{
    return isValid(json::parse(text));
}

bool DataManager::loadCloudData(bool ok, std::string_view text)
{
    RunningGame& game = RunningGame::current();
    game.hideLoadingOverlay();
    const json::Document document = json::parse(text);
    if (!ok || !isValid(document))
        return false;

    game.stopForCloudLoad();
    // The climb of the game that is replaced is not the loaded game's, which brings its own.
    kClimbingTo.setText({});
    if (kClimbRecorded.get())
        kClimbRecorded.set(false);
    Model::UserInfo::destroyInstance();
    forEachMember([&](const auto& member) {
        if (const auto value = valueOf(member, document))
            member.set(*value);
    });
    loadAllData();
    game.restartFromTitle();
    return true;
}

void DataManager::selectCloudData(const std::function<void(const std::string&)>& /*onLoaded*/)
{
    OruGooglePlay::SavedGamesSelect(
        [](bool ok, const std::string& text) { loadCloudData(ok, text); });
}
