/*
 * Answers the game's coupon, cloud save and attendance requests with JSON text. A coupon's fields
 * are deciphered and those of a save or an attendance are parsed, and a request that fails there
 * gets nothing before the database is touched. What passes is looked up in a constant table or
 * handed to the database, which holds what lasts between requests, and a Reply writes the result.
 * The two cloud save pages turn a database fault into an answer that carries the error.
 */
#include "desktop/ServerPages.h"

#include "Classes/Json.h"
#include "engine/Log.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace desktop {
namespace {

// The game gets these numbers as a coupon's "_type". They do not agree with Gift: gems are 3 here
// and 1 there, so neither can be cast for the other's field.
enum class Goods { Gold = 1, Keys = 2, Gems = 3 };

struct Coupon {
    std::string_view code;
    Goods goods;
    int count;
};

constexpr Coupon kCoupons[] = {
    {"GOLDRUSH", Goods::Gold, 50000},
    {"OPENSESAME", Goods::Keys, 100},
    {"ROKUZANE", Goods::Gems, 300},
};

// The attendance calendar numbers its rewards in a way of its own.
enum class Gift { None = 0, Gems = 1, Gold = 2 };

// The defaults, type 0 and amount 0, are what a player is sent who was already counted today.
struct DailyReward {
    Gift gift = Gift::None;
    int amount = 0;
};

// The game shows five days to a row; each row ends on its best day.
constexpr int kCycleDays = 20;
// Stands in the order of the days, index 0 being day 1.
constexpr DailyReward kCycle[kCycleDays] = {
    {Gift::Gems, 10}, {Gift::Gems, 10}, {Gift::Gold, 1000}, {Gift::Gems, 15}, {Gift::Gems, 50},
    {Gift::Gems, 15}, {Gift::Gems, 15}, {Gift::Gold, 3000}, {Gift::Gems, 20}, {Gift::Gems, 80},
    {Gift::Gems, 20}, {Gift::Gems, 20}, {Gift::Gold, 5000}, {Gift::Gems, 25}, {Gift::Gems, 100},
    {Gift::Gems, 25}, {Gift::Gems, 25}, {Gift::Gold, 9000}, {Gift::Gems, 30}, {Gift::Gems, 200},
};
constexpr int kFirstVipLevel = 1;

// The text of one JSON object, written member by member.
class Reply {
public:
    // Opens the object that finish() closes, so finish() is called once, after the last member.
    Reply() { writer_.StartObject(); }

    Reply& flag(const char* name, bool value)
    {
        writer_.Key(name);
        writer_.Bool(value);
        return *this;
    }

    Reply& number(const char* name, int value)
    {
        writer_.Key(name);
        writer_.Int(value);
        return *this;
    }

    Reply& text(const char* name, const std::string& value)
    {
        writer_.Key(name);
        writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        return *this;
    }

    // Writes into whichever object is open in the writer, so it serves the entries of the reward
    // list as well as the player's own data.
    Reply& reward(DailyReward reward)
    {
        return number("_type", static_cast<int>(reward.gift)).number("_reward", reward.amount);
    }

    // For lists and inner objects.
    auto& writer() { return writer_; }

    std::string finish()
    {
        writer_.EndObject();
        return {buffer_.GetString(), buffer_.GetSize()};
    }

private:
    // Stands before the writer, which is built on it: members are made in the order of their
    // declaration.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// Grows with each calendar day, as attend() needs, but skips numbers: 31 December 2023 is 123 *
// 366 + 364 = 45382 and the next day 124 * 366 + 0 = 45384. It serves to compare dates, not to
// count the days between them.
int dateNumber(const std::tm& calendar)
{
    constexpr int kLongestYear = 366;
    return calendar.tm_year * kLongestYear + calendar.tm_yday;
}

std::string calendarReply(ServerDatabase::Attendance attendance)
{
    Reply reply;
    auto& writer = reply.writer();
    writer.Key("_rewardlist");
    writer.StartArray();
    for (const DailyReward reward : kCycle) {
        writer.StartObject();
        reply.reward(reward);
        writer.EndObject();
    }
    writer.EndArray();

    // The first day counted is index 0, and the cycle starts again after its last: 20 days give
    // index 19, 21 days give index 0.
    const int today = std::max(attendance.days - 1, 0) % kCycleDays;
    writer.Key("_userdata");
    writer.StartObject();
    // The game counts days from 1. The level rises on the day that completes a cycle: 19 days give
    // 1 + 0 = 1, and 20 days give 1 + 1 = 2.
    reply.number("_day", today + 1)
        .reward(attendance.isFirstToday ? kCycle[today] : DailyReward{})
        .number("_vip", kFirstVipLevel + attendance.days / kCycleDays);
    writer.EndObject();
    return reply.finish();
}

} // namespace

ServerPages::ServerPages(const std::filesystem::path& dataDir, std::string_view cipherKey,
                         const engine::Clock& clock)
    : database_(dataDir), cipher_(cipherKey), clock_(clock)
{}

ServerPages::Answer ServerPages::coupon(const std::string& sealedCode,
                                        const std::string& sealedStamp)
{
    const auto code = cipher_.decrypt(sealedCode);
    const auto stamp = cipher_.decrypt(sealedStamp);
    if (!code || !stamp)
        return std::nullopt;

    const Coupon* const found = std::ranges::find(kCoupons, *code, &Coupon::code);
    const bool exists = found != std::end(kCoupons);
    Reply reply;
    // An unknown code is still answered, with 0 here and no other member; only a field that does
    // not decipher gives no answer.
    reply.number("_received", exists ? 1 : 0);
    if (exists) {
        reply.number("_type", static_cast<int>(found->goods))
            .number("_count", found->count)
            .text("_code", *code)
            .text("_valid", *stamp);
    }
    return cipher_.encrypt(reply.finish());
}

ServerPages::Answer ServerPages::save(const std::string& data)
{
    const json::Document fields = json::parse(data);
    const std::string player = json::text(fields, "_userid").value_or("");
    const std::string document = json::text(fields, "_savedata").value_or("");
    // The version must be present for the request to be well formed, though its value is not used.
    if (player.empty() || document.empty() || !json::integer(fields, "_savever"))
        return std::nullopt;
    try {
        // The player has agreed to overwrite, so the version that the game holds has no say.
        const int version = database_.save(player, document);
        return Reply().flag("_success", true).number("_savever", version).finish();
    } catch (const std::runtime_error& fault) {
        return failure("keep", fault);
    }
}

ServerPages::Answer ServerPages::load(const std::string& player)
{
    std::optional<ServerDatabase::Save> save;
    try {
        save = database_.load(player);
    } catch (const std::runtime_error& fault) {
        return failure("read", fault);
    }
    Reply reply;
    // A player without a save gets false and no "_error", which tells this case from a fault of
    // the database.
    reply.flag("_success", save.has_value());
    if (save)
        reply.number("_savever", save->version).text("_savedata", save->document);
    return reply.finish();
}

// The game tells the player that the server failed, not his connection; the log tells why.
std::string ServerPages::failure(const char* verb, const std::runtime_error& fault) const
{
    const std::string cause = database_.file() + ": " + fault.what();
    engine::log(std::string("stand-in: the game server cannot ") + verb + " the cloud save in " +
                cause);
    return Reply().flag("_success", false).text("_error", cause).finish();
}

ServerPages::Answer ServerPages::daily(const std::string& data)
{
    const std::string player = json::text(json::parse(data), "_userid").value_or("");
    if (player.empty())
        return std::nullopt;
    // Asking is attending: the first request of a date adds a day, and a later one on that date
    // gets the same day without a reward.
    return calendarReply(database_.attend(player, dateNumber(clock_.localTime())));
}

} // namespace desktop
