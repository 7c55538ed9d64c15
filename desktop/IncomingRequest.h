// One request to the stand-in servers as it arrives: its request line and header lines, then a
// body of the length that the head announces. It holds no more than its bounds allow: a line or a
// head that outgrows them, or a head that does not say plainly how long its body is, is refused as
// soon as it shows it, so that no caller can make the servers keep more than the bounds allow, and
// the servers' HTTP library is handed only what was checked here. Only a caller who knows the
// servers' key is heard: a target that does not begin with it as a folder of its own is refused
// once the request line is whole, and the library gets the target without it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

class IncomingRequest {
public:
    struct Bounds {
        std::size_t longestRequestLine;
        std::size_t longestHeader; // each header line
        std::size_t longestHead;   // all lines together
        std::size_t longestBody;
    };

    // Where the request stands. A refused request carries the status of HTTP that says why.
    enum class State {
        HeadComing,
        BodyComing,
        Whole,
        BadRequest = 400,
        Forbidden = 403,
        LengthRequired = 411,
        BodyTooLarge = 413,
        UriTooLong = 414,
        HeadersTooLarge = 431,
    };

    // `key` outlives the request.
    IncomingRequest(const Bounds& bounds, std::string_view key) : bounds_(bounds), key_(key) {}

    // Takes the next bytes of the connection, while the request is coming. Whatever follows the
    // body is dropped, since a connection carries one request.
    State take(std::string_view bytes);

    State state() const { return state_; }
    bool isComing() const { return state_ == State::HeadComing || state_ == State::BodyComing; }
    // Whether the request line has shown the key.
    bool hasKey() const { return hasKey_; }
    // True once the head is whole when it asks to be told to send its body. The line that asks is
    // left out of `bytes`, since the caller has been told already.
    bool awaitsContinue() const { return awaitsContinue_; }
    // All that was taken.
    std::string& bytes() { return bytes_; }

private:
    void takeHead();
    void endLine(std::size_t lineEnd);
    void checkBounds(std::size_t length);
    void readRequestLine(std::string_view line);
    void readHeader(std::string_view header, std::size_t lineStart);
    void readLength(std::string_view value);
    void endHead(std::size_t headEnd);
    void takeBody();

    Bounds bounds_;
    std::string_view key_;
    bool hasKey_ = false;
    std::string bytes_;
    std::size_t lineStart_ = 0; // where the line that is coming begins
    std::size_t lines_ = 0;
    bool carriesBody_ = false; // as the method does
    bool hasLength_ = false;
    std::size_t bodyLength_ = 0;
    bool hasCoding_ = false;        // a transfer coding, which leaves the length unknown
    std::size_t requestLength_ = 0; // the head and the body, once the head is whole
    std::size_t expectLine_ = std::string::npos; // where the line that asks to be told begins
    bool awaitsContinue_ = false;
    State state_ = State::HeadComing;
};

} // namespace desktop
