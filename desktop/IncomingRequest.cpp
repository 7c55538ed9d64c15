#include "desktop/IncomingRequest.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace desktop {
namespace {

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

// The letters of a header's name. Neither a space nor anything else may stand before the colon.
constexpr std::string_view kNameLetters = "!#$%&'*+-.^_`|~0123456789"
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool carriesBody(std::string_view requestLine)
{
    constexpr std::array<std::string_view, 3> kMethods{"POST ", "PUT ", "PATCH "};
    return std::ranges::any_of(
        kMethods, [requestLine](auto method) { return requestLine.starts_with(method); });
}

} // namespace

IncomingRequest::State IncomingRequest::take(std::string_view bytes)
{
    if (isComing()) {
        bytes_.append(bytes);
        if (state_ == State::HeadComing)
            takeHead();
        if (state_ == State::BodyComing)
            takeBody();
    }
    // The memory of a refused request is not kept while the caller goes.
    if (!isComing() && state_ != State::Whole)
        std::string().swap(bytes_);
    return state_;
}

void IncomingRequest::takeHead()
{
    std::size_t lineEnd = 0;
    while (state_ == State::HeadComing &&
           (lineEnd = bytes_.find('\n', lineStart_)) != std::string::npos)
        endLine(lineEnd + 1);
    // A line that has outgrown its bound is refused before it ends.
    if (state_ == State::HeadComing)
        checkBounds(bytes_.size() - lineStart_);
}

// The line that began at `lineStart_` ends before `lineEnd`, with its line feed. The HTTP library
// ends a head only at a line of a carriage return and a line feed, and skips a line feed alone, so
// a line that ends otherwise is refused rather than taken for the end.
void IncomingRequest::endLine(std::size_t lineEnd)
{
    std::string_view line = std::string_view(bytes_).substr(lineStart_, lineEnd - lineStart_);
    checkBounds(line.size());
    if (state_ != State::HeadComing)
        return;
    const std::size_t lineStart = std::exchange(lineStart_, lineEnd);
    const bool isRequestLine = lines_++ == 0;
    // A carriage return stands only at the end of a line.
    if (!line.ends_with("\r\n") || line.find('\r') != line.size() - 2 ||
        (isRequestLine && line.size() == 2)) {
        state_ = State::BadRequest;
        return;
    }
    line.remove_suffix(2);
    if (line.empty())
        endHead(lineEnd);
    else if (isRequestLine)
        readRequestLine(line);
    else
        readHeader(line, lineStart);
}

// The target begins with the key as a folder of its own, "/KEY/", which is taken out of it. The key
// is compared in a time that tells nothing of how much of it was right.
void IncomingRequest::readRequestLine(std::string_view line)
{
    carriesBody_ = carriesBody(line);
    const std::size_t target = std::min(line.find(' '), line.size()) + 1;
    const std::string folder = '/' + std::string(key_) + '/';
    hasKey_ = !key_.empty() && line.size() >= target + folder.size() &&
              CRYPTO_memcmp(line.data() + target, folder.data(), folder.size()) == 0;
    if (!hasKey_) {
        state_ = State::Forbidden;
        return;
    }
    const std::size_t taken = folder.size() - 1;
    bytes_.erase(target, taken);
    lineStart_ -= taken;
}

// Refuses the head when the line being read, `length` long so far, or the head is too long.
void IncomingRequest::checkBounds(std::size_t length)
{
    const bool isRequestLine = lines_ == 0;
    if (isRequestLine && length > bounds_.longestRequestLine)
        state_ = State::UriTooLong;
    else if ((!isRequestLine && length > bounds_.longestHeader) ||
             lineStart_ + length > bounds_.longestHead)
        state_ = State::HeadersTooLarge;
}

void IncomingRequest::readHeader(std::string_view header, std::size_t lineStart)
{
    const auto colon = header.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::string_view name = header.substr(0, colon);
    if (name.empty() || name.find_first_not_of(kNameLetters) != std::string_view::npos) {
        state_ = State::BadRequest;
        return;
    }
    const std::string_view value = trimmed(header.substr(colon + 1));
    if (sameLetters(name, "content-length"))
        readLength(value);
    else if (sameLetters(name, "transfer-encoding"))
        hasCoding_ = true;
    else if (sameLetters(name, "expect") && sameLetters(value, "100-continue"))
        expectLine_ = lineStart;
}

// The length is a plain count of bytes, given once. A body announced as too long is refused before
// it comes.
void IncomingRequest::readLength(std::string_view value)
{
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (hasLength_ || value.empty() || value.find_first_not_of("0123456789") != value.npos ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        state_ = State::BadRequest;
    else if (error == std::errc::result_out_of_range || length > bounds_.longestBody)
        state_ = State::BodyTooLarge;
    hasLength_ = true;
    bodyLength_ = static_cast<std::size_t>(length);
}

// Only a body of a known length can be read to its end before the request is answered.
void IncomingRequest::endHead(std::size_t headEnd)
{
    if (hasCoding_ || (carriesBody_ && !hasLength_)) {
        state_ = State::LengthRequired;
        return;
    }
    if (expectLine_ != std::string::npos) {
        const std::size_t length = bytes_.find('\n', expectLine_) + 1 - expectLine_;
        bytes_.erase(expectLine_, length);
        headEnd -= length;
        awaitsContinue_ = true;
    }
    requestLength_ = headEnd + bodyLength_;
    state_ = State::BodyComing;
}

void IncomingRequest::takeBody()
{
    if (bytes_.size() < requestLength_)
        return;
    bytes_.resize(requestLength_);
    state_ = State::Whole;
}

} // namespace desktop
