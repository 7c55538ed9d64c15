// Remembers which nodes accepted each finger's touch, and sees to it that every one of them hears
// the end of it exactly once: as a release, or as a cancellation when it is out of the player's
// reach by then.
#pragma once

#include "engine/Node.h"

#include <optional>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    // `listeners` are given topmost first.
    void begin(const Touch& touch, const std::vector<Handle<Node>>& listeners);
    void move(const Touch& touch);
    void end(const Touch& touch);

    void cancelAll();
    // Cancels for the nodes that were hidden or removed in mid-touch.
    void cancelUnreachable();

private:
    struct Claim {
        Handle<Node> node;
        Touch touch; // as last seen
    };

    static bool isReachable(const Node& node);
    template <class Test>
    std::optional<Claim> takeFirst(Test passes);
    template <class Test>
    void cancelEach(Test passes);

    std::vector<Claim> claims_;
};

} // namespace engine
