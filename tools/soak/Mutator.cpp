/*
 * Makes damaged texts out of sound ones at three levels: bytes, comma-separated lists and JSON.
 * `mutateJson()` changes one to three values of the parsed tree and sends strings through
 * `mutateValue()`, which puts awkward texts in place of list entries. Both now and then damage the
 * bare bytes instead. Nothing is kept between calls: every choice comes from the dice passed in.
 */
#include "tools/soak/Mutator.h"

#include "Classes/Json.h"
#include "Classes/OruUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>

using namespace std::string_view_literals;

namespace soak {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();
// The first is the smallest int, written as a difference because its positive counterpart does not
// fit into an int.
constexpr int kEdges[] = {-kLargestInt - 1, -1,         0, 54, 100, 901, 1001, 99'999, 1'000'000,
                          kLargestInt - 1,  kLargestInt};
constexpr int kLargestId = 31;

// The entry with the sv suffix is three bytes long: 1, a zero byte and 2. Without the suffix the
// text would end at the zero.
constexpr std::string_view kAwkwardTexts[] = {
    "",
    "-",
    "-0",
    "007",
    " 1",
    "0.5",
    "1e308",
    "-1e308",
    "nan",
    "inf",
    "abc",
    "%s%n",
    ",,,",
    "\xff\xfe",
    "1\0002"sv,
    "2147483648",
    "9223372036854775807",
    "-9223372036854775808",
    "99999999999999999999",
    "1:7:0",
    "2:3:9223372036854775807",
    "3:1:1",
};
constexpr std::size_t kLongText = 3000;

constexpr std::string_view kAwkwardJson[] = {
    "null", "true", "false", "0.5", "1e308", "4294967296", "\"\"", "\"1\"", "[]", "{}", "[[{}]]",
};

std::string awkwardText(Dice& dice)
{
    if (dice.oneIn(20))
        return std::string(kLongText, '9');
    return dice.oneIn(2) ? std::to_string(awkwardNumber(dice))
                         : std::string(dice.pick(kAwkwardTexts));
}

void collect(json::Value& value, std::vector<json::Value*>& all)
{
    // The root goes in first, so the list is never empty and the whole document can be picked too.
    // The pointers hold only until the tree changes, hence a new list for each change.
    all.push_back(&value);
    if (value.IsObject()) {
        for (auto& member : value.GetObject())
            collect(member.value, all);
    } else if (value.IsArray()) {
        for (json::Value& element : value.GetArray())
            collect(element, all);
    }
}

void mutateOneValue(Dice& dice, json::Document& document)
{
    std::vector<json::Value*> all;
    collect(document, all);
    json::Value& value = *dice.pick(all);
    // Arrays, booleans, null and empty objects have no damage that keeps their type, so they
    // always become one of kAwkwardJson.
    const bool keepsType = !dice.oneIn(4);
    if (keepsType && value.IsString()) {
        const std::string text = mutateValue(dice, json::text(value).value_or(""));
        // Given the allocator, the document takes a copy, which it needs because `text` ends with
        // this block.
        value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()),
                        document.GetAllocator());
    } else if (keepsType && value.IsNumber()) {
        value.SetInt(awkwardNumber(dice));
    } else if (keepsType && value.IsObject() && !value.ObjectEmpty()) {
        value.EraseMember(value.MemberBegin() + dice.index(value.MemberCount()));
    } else {
        value.CopyFrom(json::parse(dice.pick(kAwkwardJson)), document.GetAllocator());
    }
}

} // namespace

int awkwardNumber(Dice& dice)
{
    return dice.oneIn(2) ? dice.pick(kEdges) : dice.between(0, kLargestId);
}

std::string mutateBytes(Dice& dice, std::string bytes)
{
    // May be the end itself, so an empty text has a place as well. At the end of "abc", a
    // replacement appends a fourth byte and an erasure does nothing. A count beyond the end is cut
    // short by std::string.
    const std::size_t at = dice.index(bytes.size() + 1);
    const std::size_t count = dice.between(1, 16);
    switch (dice.between(1, 5)) {
    case 1:
        return bytes.replace(at, 1, 1, static_cast<char>(dice.between(0, 255)));
    case 2:
        return bytes.erase(at, count);
    case 3:
        return bytes.insert(at, bytes.substr(at, count));
    case 4:
        return bytes.insert(at, kLongText, '[');
    default:
        return bytes.erase(at);
    }
}

std::string mutateValue(Dice& dice, const std::string& text)
{
    auto entries = OruUtils::split(text);
    if (entries.empty() || dice.oneIn(6))
        return awkwardText(dice);
    if (dice.oneIn(6))
        return mutateBytes(dice, text);

    // The awkward text is drawn once and repeated: a list of 3 entries becomes 1 to 6 equal ones.
    if (dice.oneIn(4))
        entries.assign(dice.index(2 * entries.size()) + 1, awkwardText(dice));
    else
        dice.pick(entries) = awkwardText(dice);
    std::string list;
    for (const std::string& entry : entries)
        list += entry + ',';
    // Drops the comma after the last entry. There is one to drop, since `entries` is not empty
    // here.
    list.pop_back();
    return list;
}

std::string mutateJson(Dice& dice, const std::string& text)
{
    if (dice.oneIn(5))
        return mutateBytes(dice, text);
    json::Document document = json::parse(text);
    for (int changes = dice.between(1, 3); changes > 0; --changes)
        mutateOneValue(dice, document);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace soak
