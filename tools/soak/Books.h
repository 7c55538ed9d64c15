// The audit of a save. Gems and keys only ever change their form: what is in the purse, what is
// still owed and the price of all that was bought, less what the bosses dropped, stays the same but
// for what is paid in. Half a purchase, or a reward lost or doubled, upsets that sum.
//
// It holds for a player who keeps to what leaves a trace in the save: no gold for gems, no videos,
// no Puriring, and no costume that changes a price or a drop.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

struct Worth {
    std::int64_t gems = 0;
    std::int64_t keys = 0;

    Worth operator+(Worth other) const { return {gems + other.gems, keys + other.keys}; }
    Worth operator-(Worth other) const { return {gems - other.gems, keys - other.keys}; }
    bool operator==(const Worth&) const = default;
    std::string text() const;
};

// Before the first audit. Boosts are counted by their seconds, so each must be running, and the
// save must then be played for less time than one lasts.
void startBoosts();

// The sum, from the store alone.
Worth worthOfSave();
// Its parts.
Worth rewardsOwed();
Worth worthOfThisLife(); // which a revival wipes

// What a product of the store brings, by its id.
Worth worthOfProduct(int product);

} // namespace soak
