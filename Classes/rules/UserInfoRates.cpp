// What follows from the player's record: damage, critical hits, rates and income.
#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/rules/Saturating.h"
#include "Classes/rules/UserInfo.h"
#include "engine/Random.h"

#include <algorithm>

namespace Model {
namespace {

// The roll is in whole percent, and this bound is used for both signs.
constexpr int kDamageJitterPercent = 5;
// The stronger boost's factor stands in for this one; the two are not multiplied together.
constexpr double kAttackBoostFactor = 6;
constexpr double kStrongerAttackBoostFactor = 10;
constexpr double kPrincessAttackFactor = 8;
constexpr double kPrincessCriticalPoints = 25;
constexpr double kCostumeCriticalPoints = 15;
constexpr double kStrongerAttackArtifactShare = 0.3;
constexpr double kStrongerCriticalsFactor = 1.5;
constexpr double kStrongerQuestGoldFactor = 2.5;
constexpr double kAttackSharePerTenFloors = 0.02;
constexpr int kGoldOfferSeconds = 4000;
constexpr int kVideoOfferPercent = 5;

// Single precision on purpose: the balance rests on these digits.
double perDigit(std::string_view number, float share)
{
    // The length of the text is the digit count, so gold of "12345" at 0.1 gives about 0.5, half
    // the attack again. A balance of 0 is written "0" and still counts as one digit.
    return static_cast<float>(number.size()) * share;
}

bool allBoostsRun(const UserInfo& player)
{
    // A boost that has run out on any of the three clocks ends the bonus for all of them.
    return player.getTimeAttackBonus() > 0 && player.getTimeCoinBonus() > 0 &&
           player.getTimeMoveBonus() > 0;
}

// A costume that adds a share of the attack so far. Their order decides the last digit.
struct AttackCostume {
    Costume costume;
    // Returns a fraction of the factor reached so far: 0 leaves it alone, 1.0 doubles it and 2.0
    // triples it. It is asked only when the costume is owned, so it tests just the remaining
    // condition.
    double (*share)(const UserInfo& player);
};

// clang-format off
constexpr AttackCostume kAttackCostumes[] = {
    {Costume::AttackOnLowFloors,
     [](const UserInfo& p) { return p.getFloor() <= kLastLowFloor ? 0.5 : 0; }},
    {Costume::DoublesAttackFoot,
     [](const UserInfo&) { return 1.0; }},
    {Costume::DoublesAttackBody,
     [](const UserInfo&) { return 1.0; }},
    {Costume::AttackPerGoldenKeyLevel,
     [](const UserInfo& p) { return p.getArtifactLevel(ARTIFACT_GOLDEN_KEY) * 0.04; }},
    {Costume::AttackPerGirlfriendLevel,
     [](const UserInfo& p) { return p.getQuestLevel(QUEST_GIRLFRIEND) * 0.02; }},
    {Costume::AttackUnderMoveBoost,
     [](const UserInfo& p) { return p.getTimeMoveBonus() > 0 ? 2.0 : 0; }},
    {Costume::AttackAfterSpecialRevival,
     [](const UserInfo& p) { return p.getReviveSpecial() == 1 ? 2.0 : 0; }},
    {Costume::AttackInHell,
     [](const UserInfo& p) { return p.getFloor() > kLastPrisonFloor ? 2.0 : 0; }},
    {Costume::AttackUnderAllBoosts,
     [](const UserInfo& p) { return allBoostsRun(p) ? 2.5 : 0; }},
    {Costume::AttackPerKeyDigit,
     [](const UserInfo& p) { return perDigit(std::to_string(p.getKey()), 0.3F); }},
    {Costume::AttackPerGoldDigit,
     [](const UserInfo& p) { return perDigit(p.getGold(), 0.1F); }},
    {Costume::AttackPerGemDigit,
     [](const UserInfo& p) { return perDigit(std::to_string(p.getGem()), 0.4F); }},
    {Costume::AttackPerHandCostume,
     [](const UserInfo& p) { return p.getCostumeHaveCount(COSTUME_HAND) * 0.1; }},
    {Costume::AttackPerFootCostume,
     [](const UserInfo& p) { return p.getCostumeHaveCount(COSTUME_FOOT) * 0.1; }},
};
// clang-format on

bool enjoysBuff(const UserInfo& player, bool isHero, E_PRINCESS_BUFF kind)
{
    // The buff belongs to the hero of the running game, not to the record, so it is asked for
    // afresh on each call. BUFF_ALL counts as whichever kind is asked about. The chick shares it
    // only through its costume.
    const E_PRINCESS_BUFF buff = RunningGame::current().heroBuff();
    return (buff == kind || buff == BUFF_ALL) &&
           (isHero || player.owns(Costume::ChickSharesPrincessBuff));
}

std::int64_t attackPercent(const UserInfo& player)
{
    // The costume adds 30% of the artifact's own percentage, not thirty points: 200 becomes 260.
    // Any fraction is dropped after that.
    double percent = player.getArtifactEffect(ARTIFACT_ATTACK);
    if (player.owns(Costume::StrongerAttackArtifact))
        percent += percent * kStrongerAttackArtifactShare;
    return static_cast<std::int64_t>(percent);
}

std::int64_t criticalDamagePercent(const UserInfo& player)
{
    // Here the costume multiplies the percentage itself, so 15 becomes 22.5 and is cut to 22.
    // Truncating before the costume's factor could lose more.
    double percent = player.getArtifactEffect(ARTIFACT_CRITICAL_DAMAGE);
    if (player.owns(Costume::StrongerCriticals))
        percent *= kStrongerCriticalsFactor;
    return static_cast<std::int64_t>(percent);
}

std::string withJitter(std::string_view damage)
{
    // One roll decides both direction and size. A negative roll is turned positive for
    // minusPercent, which already subtracts.
    const int percent = engine::randomInt(-kDamageJitterPercent, kDamageJitterPercent);
    return percent < 0 ? OruUtils::minusPercent(damage, -percent)
                       : OruUtils::plusPercent(damage, percent);
}

double attackFactor(const UserInfo& player, bool isHero)
{
    // Everything gathers in one running product. With the plain boost (6), one doubling costume
    // (12) and the princess's attack buff (8), the hero strikes at 96 times the base.
    double factor = 1;
    if (player.getTimeAttackBonus() > 0) {
        factor = player.owns(Costume::StrongerAttackBoost) ? kStrongerAttackBoostFactor
                                                           : kAttackBoostFactor;
    }
    // Each share is taken of the product so far, so costumes compound: two that double the attack
    // give 4 times, not 3. Reordering the table can change the rounding.
    for (const auto& [costume, share] : kAttackCostumes) {
        if (player.owns(costume))
            factor += factor * share(player);
    }
    // Whoever is not the hero is the chick, whose blow is scaled by its own pet level on top of
    // the player's bonuses.
    if (!isHero)
        factor *= GameData::GetPetEffect(PET_CHICK, player.getPetLevel(PET_CHICK));
    if (enjoysBuff(player, isHero, BUFF_ATTACK))
        factor *= kPrincessAttackFactor;
    if (isHero && player.owns(Costume::AttackPerTenFloors)) {
        // Integer division counts full tens only: floor 39 gives 3 tens and 6% more, and floor 9
        // gives nothing.
        const int tens = player.getFloor() / 10;
        factor += factor * (tens * kAttackSharePerTenFloors);
    }
    return factor;
}

double criticalChance(const UserInfo& player, bool isHero)
{
    // The sum is left uncapped: 70 from the artifact, 15 from the costume and 25 from the buff
    // make 110. Each caller copes with more than 100 in its own way.
    double percent = player.getArtifactEffect(ARTIFACT_CRITICAL_CHANCE);
    if (player.owns(Costume::MoreCriticalChance))
        percent += kCostumeCriticalPoints;
    if (enjoysBuff(player, isHero, BUFF_CRITICAL))
        percent += kPrincessCriticalPoints;
    return percent;
}

} // namespace

double UserInfo::getArtifactEffect(E_ARTIFACT artifact) const
{
    // The artifact's id indexes the level array directly and unchecked, so it must be a real
    // artifact.
    return GameData::GetArtifactEffect(artifact, artifactLevel_[artifact]);
}

std::string UserInfo::getAttackDamage(bool critical, bool isHero) const
{
    // The amounts are decimal text throughout. A base of 1000 with a 50% artifact gives 1500, a
    // critical of 100% gives 3000, a roll of -5 gives 2850, and a factor of 12 gives 34200.
    std::string damage = GameData::GetEquipAttack(equip_, equipLevel_);
    damage = OruUtils::plusPercent(damage, attackPercent(*this));
    if (critical)
        damage = OruUtils::plusPercent(damage, criticalDamagePercent(*this));
    // The factor goes in as whole percent, so two decimals survive: 1.256 counts as 125. A plain
    // cast of a double too large for the integer would be undefined.
    return OruUtils::percentOf(withJitter(damage),
                               saturatingTruncate(attackFactor(*this, isHero) * 100));
}

int UserInfo::getCriticalRatePercent(bool isHero) const
{
    // The cap comes before the cast, and the fraction is dropped: 37.9 reads as 37.
    return static_cast<int>(std::min(criticalChance(*this, isHero), 100.0));
}

bool UserInfo::getCriticalRate(bool isHero) const
{
    // A whole-number roll is held against a fractional chance, so at 37.9 a roll of 37 wins and 38
    // loses, which agrees with the percentage above. A chance of 100 or more wins every time.
    return engine::randomInt(1, 100) <= criticalChance(*this, isHero);
}

double UserInfo::getAttackSpeed() const
{
    return getArtifactEffect(ARTIFACT_ATTACK_SPEED);
}

double UserInfo::getQuestGoldRate() const
{
    const double rate = getArtifactEffect(ARTIFACT_QUEST_GOLD);
    // The costume scales the whole rate, so 40 becomes 100.
    return owns(Costume::StrongerQuestGoldArtifact) ? rate * kStrongerQuestGoldFactor : rate;
}

double UserInfo::getQuestTimeRate() const
{
    return getArtifactEffect(ARTIFACT_QUEST_TIME);
}

int UserInfo::getBuySaleRate() const
{
    // The fraction is cut off, so a discount of 12.5 counts as 12.
    return static_cast<int>(getArtifactEffect(ARTIFACT_DISCOUNT));
}

double UserInfo::getMonsterBonusRate() const
{
    return getArtifactEffect(ARTIFACT_MONSTER_GOLD);
}

std::string UserInfo::getSecondEarnGold(bool fivePercent, bool perSecond) const
{
    // perSecond takes precedence: when it is set, fivePercent is ignored. An income of 10 a second
    // otherwise gives an offer of 40000, or 2000 at five percent.
    const std::string& income = questIncome_.perSecond(*this);
    if (perSecond)
        return income;
    const std::string offer = OruUtils::times(income, kGoldOfferSeconds);
    return fivePercent ? OruUtils::percentOf(offer, kVideoOfferPercent) : offer;
}

} // namespace Model
