// The head of one request to the stand-in servers, its request line and header lines, taken as it
// arrives. It holds no more than its bounds allow: a line or a head that outgrows them is refused
// as soon as it does, without waiting for its end, so that no caller can make the servers keep
// more than a few kilobytes of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

class RequestHead {
public:
    struct Bounds {
        std::size_t longestRequestLine;
        std::size_t longestHeader; // each header line
        std::size_t longestHead;   // all lines together
        std::size_t longestBody;   // as the head announces it
    };

    // Where the head stands. A refused head carries the status of HTTP that says why.
    enum class State {
        Coming,
        Whole,
        BodyTooLarge = 413,
        UriTooLong = 414,
        HeadersTooLarge = 431,
    };

    explicit RequestHead(const Bounds& bounds) : bounds_(bounds) {}

    // Takes the next bytes of the connection, while the head is coming. What follows the head in
    // them is the beginning of the body, and is kept with it.
    State take(std::string_view bytes);

    State state() const { return state_; }
    // All that was taken: the head, and the beginning of the body once the head is whole.
    std::string& bytes() { return bytes_; }

private:
    void endLine(std::string_view line);
    void checkBounds(std::size_t length);
    void checkBody(std::string_view header);

    Bounds bounds_;
    std::string bytes_;
    std::size_t lineStart_ = 0; // where the line that is coming begins
    std::size_t lines_ = 0;
    State state_ = State::Coming;
};

} // namespace desktop
