/*
 * Keeps a claim for each touch that a node accepted, and passes moves, releases and cancellations
 * on to the claimants. A claim leaves the list before its node hears of the end, so a handler that
 * calls back in here cannot end it a second time. Handlers may change the list at will, so no
 * iterator into it is used after one has run.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

bool TouchDispatcher::isReachable(const Node& node)
{
    return node.touchMode_ != TouchMode::Off && !node.isPaused() && node.isShown();
}

// Claims are taken off one at a time, since any handler may cancel the others.
template <class Test>
std::optional<TouchDispatcher::Claim> TouchDispatcher::takeFirst(Test passes)
{
    const auto found = std::find_if(claims_.begin(), claims_.end(), passes);
    if (found == claims_.end())
        return std::nullopt;
    // The claim takes its handle along, which keeps the node alive through its handler.
    Claim claim = std::move(*found);
    claims_.erase(found);
    return claim;
}

template <class Test>
void TouchDispatcher::cancelEach(Test passes)
{
    while (const auto claim = takeFirst(passes))
        claim->node->onTouchCancelled(claim->touch);
}

void TouchDispatcher::begin(const Touch& touch, const std::vector<Handle<Node>>& listeners)
{
    // The finger's last release may have been lost.
    cancelEach([&](const Claim& claim) { return claim.touch.finger == touch.finger; });

    for (const auto& listener : listeners) {
        Node& node = *listener;
        // Read first, since onTouchBegan may change the mode.
        const bool swallows = node.touchMode_ == TouchMode::Swallow;
        if (!isReachable(node) || !node.isInView(touch.location) || !node.onTouchBegan(touch))
            continue;
        claims_.push_back({listener, touch});
        if (swallows)
            return;
    }
}

void TouchDispatcher::move(const Touch& touch)
{
    // Walks a copy and looks each claim up again: if the first node's handler cancels all, the
    // second is no longer found and hears no move.
    for (const Claim& earlier : std::vector(claims_)) {
        // Repeated for each claim, as the handler before may have hidden the next node.
        cancelUnreachable();
        const auto claim = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& current) {
            return current.node == earlier.node && current.touch.finger == touch.finger;
        });
        if (claim != claims_.end() && earlier.touch.finger == touch.finger) {
            claim->touch = touch;
            earlier.node->onTouchMoved(touch);
        }
    }
}

void TouchDispatcher::end(const Touch& touch)
{
    const auto isThisFinger = [&](const Claim& claim) {
        return claim.touch.finger == touch.finger;
    };
    while (const auto claim = takeFirst(isThisFinger)) {
        if (isReachable(*claim->node))
            claim->node->onTouchEnded(touch);
        else
            claim->node->onTouchCancelled(touch);
    }
}

void TouchDispatcher::cancelAll()
{
    cancelEach([](const Claim&) { return true; });
}

void TouchDispatcher::cancelUnreachable()
{
    cancelEach([](const Claim& claim) { return !isReachable(*claim.node); });
}

} // namespace engine
