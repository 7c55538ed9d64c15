// Checked readers for JSON from files and servers. What is missing or of another type reads as
// nothing, so lookups chain safely: `json::integer(json::member(answer, "info"), "_platform")`.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

// A null document when the text is not JSON. No depth of nesting can overflow the stack.
Document parse(std::string_view source);

// A null value when `object` is no object or lacks the member.
const Value& member(const Value& object, std::string_view name);

// A value as one type.
std::optional<std::string> text(const Value& value);
std::optional<int> integer(const Value& value);
std::optional<std::int64_t> integer64(const Value& value);
std::optional<bool> boolean(const Value& value);
std::span<const Value> elements(const Value& value); // none unless it is an array

// A member as one type.
std::optional<std::string> text(const Value& object, std::string_view name);
std::optional<int> integer(const Value& object, std::string_view name);
std::optional<std::int64_t> integer64(const Value& object, std::string_view name);
std::optional<bool> boolean(const Value& object, std::string_view name);
std::span<const Value> elements(const Value& object, std::string_view name);

} // namespace json
