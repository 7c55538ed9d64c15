// What the player has paid for and not yet taken. A reward is written down in the frame in which
// its result arrives and struck off in the frame that grants it, so it is neither lost nor doubled
// when the game ends in between.
#pragma once

#include <cstdint>
#include <optional>

struct OwedReward {
    enum Source : int { PURCHASE = 1, OFFER_WALL, COUPON }; // stored, so they never change

    Source source;
    int what; // the E_CASH of a purchase, otherwise an E_GOODS
    std::int64_t amount = 0;
};

// A queue in the store.
namespace OwedRewards {

void add(const OwedReward& reward);
std::optional<OwedReward> first();
void removeFirst();

} // namespace OwedRewards
