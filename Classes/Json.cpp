/*
 * Reads JSON values by checking their type before each access. The overloads that take a name look
 * the member up and hand it to the reader for a single value, where a missing member arrives as
 * null.
 */
#include "Classes/Json.h"

namespace json {

Document parse(std::string_view source)
{
    Document document;
    // An empty view may hold a null pointer, so it skips the parser and leaves the document null.
    if (!source.empty())
        document.Parse<rapidjson::kParseIterativeFlag>(source.data(), source.size());
    return document;
}

const Value& member(const Value& object, std::string_view name)
{
    // Static because the function returns a reference, which must outlive the call.
    static const Value null;
    if (!object.IsObject())
        return null;
    for (const auto& candidate : object.GetObject()) {
        // With duplicate names the first one wins.
        if (name == std::string_view(candidate.name.GetString(), candidate.name.GetStringLength()))
            return candidate.value;
    }
    return null;
}

std::optional<std::string> text(const Value& value)
{
    if (!value.IsString())
        return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

std::optional<int> integer(const Value& value)
{
    // A number outside int, such as 2147483648, or one written as 1.0 gives nothing.
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<std::int64_t> integer64(const Value& value)
{
    return value.IsInt64() ? std::optional(value.GetInt64()) : std::nullopt;
}

std::optional<bool> boolean(const Value& value)
{
    return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
}

std::span<const Value> elements(const Value& value)
{
    if (!value.IsArray())
        return {};
    // The span points into the document and must not outlive it.
    return {value.Begin(), value.Size()};
}

std::optional<std::string> text(const Value& object, std::string_view name)
{
    return text(member(object, name));
}

std::optional<int> integer(const Value& object, std::string_view name)
{
    return integer(member(object, name));
}

std::optional<std::int64_t> integer64(const Value& object, std::string_view name)
{
    return integer64(member(object, name));
}

std::optional<bool> boolean(const Value& object, std::string_view name)
{
    return boolean(member(object, name));
}

std::span<const Value> elements(const Value& object, std::string_view name)
{
    return elements(member(object, name));
}

} // namespace json
