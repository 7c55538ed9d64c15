/*
 * Applies the player's rates, boosts and costumes to base amounts from the game's tables and rows.
 * Amounts stay decimal texts throughout, and fractions are handled by multiplying first and then
 * dropping digits. Nothing here changes the record, so a result holds only until a bonus changes.
 */
#include "Classes/rules/Economy.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/rules/UserInfo.h"
#include "engine/Random.h"

using Model::UserInfo;

namespace Economy {
namespace {

constexpr int kCoinBoostFactor = 3;
constexpr int kStrongerCoinBoostFactor = 5;
constexpr int kCheaperWeaponsTenths = 3;

} // namespace

// Seven tenths of 25 are 175 with its last digit dropped, 17.
std::string tenthsOf(std::string_view amount, int tenths)
{
    return OruUtils::dropDigits(OruUtils::times(amount, tenths), 1);
}

// As the part taken off is rounded down, the rest is rounded up: 25 less three tenths is 25 - 7 =
// 18.
std::string lessTenths(std::string_view amount, int tenths)
{
    return OruUtils::bigSubNum(amount, tenthsOf(amount, tenths));
}

std::string withQuestGoldRate(std::string_view gold)
{
    const double rate = UserInfo::getInstance()->getQuestGoldRate();
    // The cast cuts the rate to whole percent, so 12.9 counts as 12.
    return OruUtils::plusPercent(gold, static_cast<std::int64_t>(rate));
}

std::string withCoinBoost(std::string_view gold)
{
    const UserInfo& player = *UserInfo::getInstance();
    if (player.getTimeCoinBonus() <= 0)
        return std::string(gold);
    const bool stronger = player.owns(Costume::StrongerCoinBoost);
    return OruUtils::times(gold, stronger ? kStrongerCoinBoostFactor : kCoinBoostFactor);
}

std::string questRunPay(std::string_view earnMoney)
{
    return withCoinBoost(withQuestGoldRate(earnMoney));
}

// Searches down from the last quest, so gaps among the lower ones don't matter. It stops at the
// first quest without looking at its level.
int highestQuestBought()
{
    const UserInfo& player = *UserInfo::getInstance();
    int quest = QUEST_LAST;
    while (quest > QUEST_FIRST && player.getQuestLevel(static_cast<E_QUEST>(quest)) <= 0)
        --quest;
    return quest;
}

std::string randomQuestRunPay()
{
    const auto quest = static_cast<E_QUEST>(engine::randomInt(QUEST_FIRST, highestQuestBought()));
    return questRunPay(RunningGame::current().questPay(quest));
}

// The costume's cut is already in the time that `GetQuestSpendTime` gives for `false`. The
// artifact's percentage then comes off that: 600 seconds at a rate of 25 become 450.
double questRunTime(E_QUEST quest)
{
    const double seconds = GameData::GetQuestSpendTime(quest, false);
    return seconds - seconds * UserInfo::getInstance()->getQuestTimeRate() * 0.01;
}

std::string discountedWeaponPrice(std::string_view basePrice)
{
    const UserInfo& player = *UserInfo::getInstance();
    // The discount comes off a hundredfold price, so that it is the price that is rounded down.
    const std::string hundredfold = OruUtils::times(basePrice, 100);
    // A price of 15 at a rate of 10 goes from 1500 to 1350, and to 13 without its last two digits.
    // The costume then takes three tenths of that, 3, which leaves 10.
    std::string price =
        OruUtils::dropDigits(OruUtils::minusPercent(hundredfold, player.getBuySaleRate()), 2);
    if (player.owns(Costume::CheaperWeapons))
        price = lessTenths(price, kCheaperWeaponsTenths);
    return price;
}

} // namespace Economy
