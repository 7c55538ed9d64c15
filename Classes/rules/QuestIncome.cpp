#include "Classes/rules/QuestIncome.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/rules/UserInfo.h"

#include <cmath>

namespace Model {
namespace {

constexpr std::string_view kBaseIncome = "10";

// Big numbers can't be divided, so this multiplies by the reciprocal, on a decimal scale as long
// as the text of the divisor.
std::string divided(std::string_view amount, double divisor)
{
    const std::size_t digits = OruUtils::toString(divisor).size();
    const double scale = std::pow(10.0, static_cast<double>(digits));
    const auto reciprocal = static_cast<std::int64_t>(scale / divisor * 10);
    return OruUtils::dropDigits(OruUtils::times(amount, reciprocal), digits + 1);
}

} // namespace

const std::string& QuestIncome::perSecond(const UserInfo& player)
{
    if (refreshInputs(player) || total_.empty()) {
        total_ = kBaseIncome;
        for (const E_QUEST quest : kAllQuests) {
            if (!pay_[quest].empty())
                total_ = OruUtils::bigAddNum(total_, shareOf(quest));
        }
    }
    return total_;
}

bool QuestIncome::refreshInputs(const UserInfo& player)
{
    const Rates rates{static_cast<std::int64_t>(player.getQuestGoldRate()),
                      static_cast<int>(player.getQuestTimeRate()),
                      player.owns(Costume::ShorterQuests)};
    bool changed = rates != rates_;
    rates_ = rates;

    const RunningGame& game = RunningGame::current();
    for (const E_QUEST quest : kAllQuests) {
        const std::string_view pay = player.getQuestLevel(quest) != 0 ? game.questPay(quest) : "";
        if (pay != pay_[quest]) {
            pay_[quest] = pay;
            changed = true;
        }
    }
    return changed;
}

std::string QuestIncome::shareOf(E_QUEST quest) const
{
    // The gold rate goes onto a hundredfold pay, which keeps two more of its digits.
    const std::string hundredfold = OruUtils::times(pay_[quest], 100);
    const std::string pay =
        OruUtils::dropDigits(OruUtils::plusPercent(hundredfold, rates_.goldPercent), 2);

    double seconds = GameData::GetQuestSpendTime(quest, false);
    seconds -= rates_.timePercent * seconds / 100;
    return seconds > 1 ? divided(pay, seconds) : pay;
}

} // namespace Model
