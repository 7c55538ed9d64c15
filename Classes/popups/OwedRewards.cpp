/*
 * Keeps the queue as one comma-separated text in the store and holds nothing in memory. Each
 * operation loads the text afresh; add appends at the end and removeFirst drops the front, and
 * both write the whole text back. Damaged entries are left out on loading, so the next write
 * erases them.
 */
#include "Classes/popups/OwedRewards.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/StoreKeys.h"

#include <span>
#include <vector>

namespace OwedRewards {
namespace {

bool isSound(const OwedReward& reward)
{
    // The source is cast from whatever number was stored, so one outside the enum falls through to
    // false. A purchase is held to 1 to kCashCount because its product later serves as an array
    // index.
    switch (reward.source) {
    case OwedReward::PURCHASE:
        return reward.what >= 1 && reward.what <= kCashCount;
    case OwedReward::OFFER_WALL:
    case OwedReward::COUPON:
        return reward.amount >= 0;
    }
    return false;
}

// An entry is "source:what:amount"; a damaged one is worth nothing.
std::optional<OwedReward> parse(std::string_view entry)
{
    const auto fields = OruUtils::split(entry, ':');
    if (fields.size() != 3)
        return std::nullopt;
    const OwedReward reward{static_cast<OwedReward::Source>(OruUtils::toInt(fields[0])),
                            OruUtils::toInt(fields[1]), OruUtils::toInt64(fields[2])};
    return isSound(reward) ? std::optional(reward) : std::nullopt;
}

std::vector<OwedReward> load()
{
    std::vector<OwedReward> rewards;
    for (const std::string& entry : OruUtils::split(StoreKey::kOwedRewards.getText())) {
        if (const auto reward = parse(entry))
            rewards.push_back(*reward);
    }
    return rewards;
}

void save(std::span<const OwedReward> rewards)
{
    std::string text;
    // The comma must stay the separator that split uses by default in load.
    for (const OwedReward& reward : rewards)
        text += OruUtils::format("%s%d:%d:%d", text.empty() ? "" : ",", reward.source, reward.what,
                                 reward.amount);
    StoreKey::kOwedRewards.setText(text);
    engine::store().flush();
}

} // namespace

void add(const OwedReward& reward)
{
    auto rewards = load();
    rewards.push_back(reward);
    save(rewards);
}

std::optional<OwedReward> first()
{
    const auto rewards = load();
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

void removeFirst()
{
    // The check matters, since subspan(1) needs at least one element.
    if (const auto rewards = load(); !rewards.empty())
        save(std::span(rewards).subspan(1));
}

} // namespace OwedRewards
