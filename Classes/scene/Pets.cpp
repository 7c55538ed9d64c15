/*
 * Gives each pet its trick and the moment for it. The chick, hamster and princess act from update
 * when their clock runs out, the dragon strikes when the battle calls attack, and the Puriring
 * answers calls from outside. The constructors prepare the animations, and perform plays them and
 * brings the pet back to its gait.
 */
#include "Classes/scene/Pets.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

constexpr std::string_view kSqueakSound = "Sound/pururu_voice.mp3";
constexpr int kCracksPerBuff = 10;
constexpr int kLowestBurnPerLevel = 4; // percent
// A burn within this many percent of the dragon's least or most has an animation of its own.
constexpr int kBurnMargin = 10;

// Tens and ones of the percentage are taken apart, and each term is cut.
std::string shareOfHp(std::string_view hp, int percent)
{
    // The cut terms below would fall short of the whole: 1234 would lose only 1230 and the monster
    // would live.
    if (percent == 100)
        return std::string(hp);
    // 37 % of 1234 is 123 * 3 + 12 * 7 = 453, a little under the exact 456.58.
    const std::string share =
        OruUtils::bigAddNum(OruUtils::times(OruUtils::dropDigits(hp, 1), percent / 10),
                            OruUtils::times(OruUtils::dropDigits(hp, 2), percent % 10));
    return share.empty() ? "0" : share;
}

// 31 % each for attack, move and critical, and 7 % for all three.
E_PRINCESS_BUFF drawBuff()
{
    // Rolls 1 to 31 give 0, 32 to 62 give 1, 63 to 93 give 2 and 94 to 100 give 3, so the buffs
    // must keep this order in the enum.
    return static_cast<E_PRINCESS_BUFF>(BUFF_ATTACK + (randomInt(1, 100) - 1) / 31);
}

} // namespace

Chick::Chick() : Pet(PET_CHICK, "chick")
{
    attackAnimate = act::animate(frames("attack"), kFrameSeconds);
}

void Chick::update(float seconds)
{
    // The walking test comes first, so the chick's clock stands still on the way. The hamster and
    // the princess have no such test and act while walking too.
    if (state == HERO_MOVING || !coolDown(seconds))
        return;
    const auto monster = target.lock();
    // The clock has already started over, so a turn without a monster is lost.
    if (!monster)
        return;
    SoundManager::SoundEffectStart("Sound/krr_attack.mp3");
    const bool critical = userInfo().getCriticalRate(false);
    monster->hit(userInfo().getAttackDamage(critical, false), critical, kind);
    perform(attackAnimate);
}

std::string Chick::getAttackDamage(std::string_view damage) const
{
    const auto factor = static_cast<int>(effect());
    return factor == 1 ? std::string(damage) : OruUtils::times(damage, factor);
}

Hamster::Hamster() : Pet(PET_HAMSTER, "hamster")
{
    attackAnimate = act::animate(frames("jump"), kFrameSeconds);
}

void Hamster::update(float seconds)
{
    if (!coolDown(seconds))
        return;
    SoundManager::SoundEffectStart(kSqueakSound);
    HelloWorld::getInstance()->addMoneyGoldGem(GOODS_GOLD, Economy::randomQuestRunPay(), true);
    perform(attackAnimate);
}

// The dragon's idle pictures serve as its walk as well.
Dragon::Dragon() : Pet(PET_DRAGON, "dragon", "idle")
{
    const auto strike = [this](std::string_view motion) {
        return act::animate(frames(motion, 6), 0.075f);
    };
    attackAnimate = strike("attack_1");
    attackAnimate2 = strike("attack_2");
    attackAnimate3 = strike("attack_3");
}

int Dragon::lowestPercent(int level)
{
    // Level 4 burns at least 12 %; levels 0 and 1 have no least burn.
    return kLowestBurnPerLevel * std::max(level - 1, 0);
}

void Dragon::attack(Model::Monster& monster)
{
    // One strike for each fight: the state stays at acting or standing until move is called, so
    // further calls end here.
    if (state == HERO_IDLE || state == HERO_ATTACKING)
        return;
    state = HERO_ATTACKING;
    walking = false;
    if (monster.wasHit) // or every restart would be another strike
        return;

    SoundManager::SoundEffectStart("Sound/gochujang.mp3");
    const double lowest = lowestPercent(userInfo().getPetLevel(kind));
    const double highest = effect();
    // In a dungeon luck plays no part: a range of 12 to 60 always burns 36 %.
    const auto percent =
        static_cast<int>(dungeon ? (lowest + highest) / 2 : randomReal(lowest, highest));
    monster.hit(shareOfHp(monster.hp, percent), false, kind);

    // With that range, up to 22 % shows the first animation, from 50 % the third, and anything
    // between the second. In a narrow range the first wins.
    if (percent <= lowest + kBurnMargin)
        perform(attackAnimate);
    else
        perform(percent >= highest - kBurnMargin ? attackAnimate3 : attackAnimate2);
}

Princess::Princess() : Pet(PET_PRINCESS, "princess")
{
    Frames crack = frames("attack");
    crack.push_back(frames("idle").back()); // she may be left standing on this frame
    attackAnimate = act::animate(crack, 0.08f);
}

void Princess::update(float seconds)
{
    if (!coolDown(seconds))
        return;
    // The count runs from 0 to 9, and a buff comes each time it wraps.
    attackCount = (attackCount + 1) % kCracksPerBuff;
    if (attackCount == 0)
        buffCallBack(drawBuff(), static_cast<float>(effect()));
    if (randomInt(1, 3) == 1)
        SoundManager::SoundEffectStart("Sound/gongju.mp3");
    perform(attackAnimate);
}

Puriring::Puriring() : Pet(PET_PURIRING, "puriring")
{
    attackAnimate = act::animate(frames("jump"), kFrameSeconds);
}

void Puriring::payKey() const
{
    constexpr std::int64_t kWhole = 100'000;
    const std::int64_t share = std::llround(effect() * kWhole);
    // Divided first, since the revival keys of a high floor leave no room for a product.
    const auto [wholes, rest] = std::div(GameData::GetPrestigeKey(userInfo().getFloor()), kWhole);
    // An effect of 0.25 is a share of 25,000. Of 1,234,567 keys, 12 wholes give 300,000 and the
    // rest of 34,567 gives 8,641, together 308,641. At least one key is paid.
    const std::int64_t keys = wholes * share + rest * share / kWhole;
    HelloWorld::getInstance()->addMoneyGoldGem(GOODS_KEY,
                                               std::to_string(std::max<std::int64_t>(keys, 1)));
}

void Puriring::getKey()
{
    // Needed for the way back: perform stops the gait, and move would not start it again if the
    // state still said walking.
    state = HERO_ATTACKING;
    SoundManager::SoundEffectStart(kSqueakSound);
    perform(attackAnimate, &Pet::move);
}
