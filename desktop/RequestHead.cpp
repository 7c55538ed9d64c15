#include "desktop/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace desktop {
namespace {

constexpr std::string_view kLengthHeader = "content-length";

bool sameLetters(std::string_view text, std::string_view lowerCase)
{
    return std::ranges::equal(text, lowerCase, [](char letter, char lower) {
        return std::tolower(static_cast<unsigned char>(letter)) == lower;
    });
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

RequestHead::State RequestHead::take(std::string_view bytes)
{
    if (state_ != State::Coming)
        return state_;
    // No line ended before what is taken now, so the search for one starts with it.
    std::size_t lineEnd = bytes_.size();
    bytes_.append(bytes);
    while (state_ == State::Coming && (lineEnd = bytes_.find('\n', lineEnd)) != std::string::npos) {
        ++lineEnd;
        endLine(std::string_view(bytes_).substr(lineStart_, lineEnd - lineStart_));
        lineStart_ = lineEnd;
    }
    if (state_ != State::Coming)
        return state_;

    // A line that has outgrown its bound is refused before it ends.
    checkBounds(bytes_.size() - lineStart_);
    return state_;
}

// `line` ends with its line feed, which may follow a carriage return.
void RequestHead::endLine(std::string_view line)
{
    checkBounds(line.size());
    const bool isRequestLine = lines_++ == 0;
    line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    if (state_ != State::Coming)
        return;
    if (line.empty())
        state_ = State::Whole;
    else if (!isRequestLine)
        checkBody(line);
}

// Refuses the head when the line being read, `length` long so far, or the head is too long.
void RequestHead::checkBounds(std::size_t length)
{
    const bool isRequestLine = lines_ == 0;
    if (isRequestLine && length > bounds_.longestRequestLine)
        state_ = State::UriTooLong;
    else if ((!isRequestLine && length > bounds_.longestHeader) ||
             lineStart_ + length > bounds_.longestHead)
        state_ = State::HeadersTooLarge;
}

// A body announced as too long is refused before it comes; one that is not announced is bounded
// as it is read.
void RequestHead::checkBody(std::string_view header)
{
    const auto colon = header.find(':');
    if (colon == std::string_view::npos || !sameLetters(header.substr(0, colon), kLengthHeader))
        return;
    const std::string_view value = trimmed(header.substr(colon + 1));
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    const bool tooLong = error == std::errc::result_out_of_range ||
                         (error == std::errc() && length > bounds_.longestBody);
    if (tooLong && end == value.data() + value.size())
        state_ = State::BodyTooLarge;
}

} // namespace desktop
