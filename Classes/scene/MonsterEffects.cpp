// A monster's sights and sounds: its bar, the flash and number of a blow, its death and its loot.
#include "Classes/OruUtils.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Look.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Model {
namespace {

constexpr int kCoinsDropped = 5;
constexpr float kLootSeconds = 0.5f;
constexpr Opacity kFadedLoot = 100;
constexpr float kMenuButtonColumn = 95;
// From this level of attack speed on, a flash for every blow would never go out.
constexpr int kFlickerSpeedLevel = 5;

struct DamageLook {
    Vec2 at;
    Color color;
    int z;
};

// The hero's numbers rise from the middle and those of the chick and dragon from places of their
// own, in front, so that they stay apart. A critical blow changes only the hero's colour here; its
// larger type comes from showDamage.
DamageLook damageLook(E_PET source, bool critical)
{
    if (source == PET_CHICK)
        return {{0.2f, 0.5f}, kWhite, 2};
    if (source == PET_DRAGON)
        return {{0.9f, 0.75f}, {255, 0, 0}, 2};
    return {kCentre, critical ? Color{255, 99, 87} : Color{255, 204, 65}, 0};
}

// Big numbers have no division, so this counts how many hundredths of `whole` fit into `part`.
int wholePercent(std::string_view part, std::string_view whole)
{
    if (part == "0")
        return 0;
    const std::string hundredth = OruUtils::dropDigits(whole, 2);
    int percent = 0;
    // For 455 of 1000 the hundredth is 10, and the sum stops at 460 with 45 counted. The limit of
    // 100 bounds the loop whatever the numbers are.
    for (std::string sum = hundredth; percent < 100 && OruUtils::compareStr(part, sum); ++percent)
        sum = OruUtils::bigAddNum(sum, hundredth);
    return percent;
}

// Both control points are drawn on each call, in the upper left of the screen, so that coins
// dropped together take different ways to the same counter.
Action flightToGoldCounter()
{
    const Size screen = stage().visibleSize();
    const auto anywhereAbove = [screen] {
        return screen.at(
            {static_cast<float>(randomReal(0, 0.5)), static_cast<float>(randomReal(0.75, 0.9))});
    };
    const Vec2 first = anywhereAbove();
    const Vec2 second = anywhereAbove();
    return act::curveTo(kLootSeconds, first, second, screen.at({0.03f, 0.7f}));
}

} // namespace

void Monster::playHitSounds(bool critical) const
{
    if (bossType != BOSS_TREASURE && randomInt(0, 1) == 0)
        playAnyOf("Sound/monsterhit_", 3);
    if (critical)
        playAnyOf("Sound/crit", 2);
}

void Monster::drawHpBar()
{
    // The bar appears with the first blow. The handle is to the filling, whose parent is the
    // frame; playDeath relies on that to hide or fade both.
    if (!hpBar) {
        const bool great = bossType == BOSS_HUNDREDTH || bossType == BOSS_HELL;
        const Vec2 at = pointAt(great ? Vec2{1.0f / 3, 0.7f} : Vec2{0.5f, 1.05f});
        hpBar = addChild(make<Sprite>("Assets/ui/hp_bg.png"), {.at = at, .anchor = kBottom})
                    ->addChild(make<ProgressBar>("Assets/ui/hp_hp.png"));
    }
    hpBar->setPercent(static_cast<float>(wholePercent(hp, maxHp)));
}

void Monster::flash()
{
    // From that level on about half the flashes are left out.
    if (userInfo().getArtifactLevel(ARTIFACT_ATTACK_SPEED) >= kFlickerSpeedLevel &&
        randomInt(0, 1) != 0)
        return;
    const auto hitFlashOn = act::call([this] { setBlend(Blend::Additive); });
    const auto hitFlashOff = act::call([this] { setBlend(Blend::Normal); });
    runAction(act::sequence({hitFlashOn, act::delay(0.1f), hitFlashOff}));
}

void Monster::showDamage(std::string_view damage, bool critical, E_PET source)
{
    const DamageLook look = damageLook(source, critical);
    // The number is a child of the monster and grows with it, so an enlarged one gets smaller
    // type: a critical 64 becomes 44.8, cut to 44.
    const float fontSize = std::trunc((critical ? 64.0f : 40.0f) * (isEnlarged() ? 0.7f : 1.0f));
    const auto number =
        withOutline(numberLabel(OruUtils::convertNumberToShort(damage), fontSize, look.color), 3);

    // The far side of a boss lies under the menu button, or off the screen.
    const float rightLimit = toLocal({stage().visibleSize().width - kMenuButtonColumn, 0}).x;
    Vec2 at = pointAt(look.at);
    // The number is anchored at its bottom centre, so half its width is taken off to keep its
    // right edge within the limit. The limit was converted to the monster's own coordinates, in
    // which the child is placed.
    at.x = std::min(at.x, rightLimit - number->width() / 2);
    addChild(number, {at, kBottom, look.z})->runAction(floatingAway(0.5f, 50));
}

void Monster::playDeath()
{
    // Needs the bar that hit draws before it calls die.
    Node& barFrame = *hpBar->parent();
    if (!special || bossType == BOSS_TREASURE)
        SoundManager::SoundEffectStart("Sound/die.mp3");
    // The treasure plays its three pictures and stays in sight, without fading or dropping loot.
    if (bossType == BOSS_TREASURE) {
        runAction(act::animate(loadFrames("Assets/mon/boss/treasure_", 3), 0.05f));
        barFrame.setVisible(false);
        return;
    }

    if (bossType == BOSS_HUNDREDTH)
        SoundManager::SoundEffectStart("Sound/dragon_die.mp3");
    else
        playAnyOf("Sound/monsterdie_", 3);
    if (!special)
        dropLoot();
    runAction(act::fadeOut(0.25f));
    barFrame.runAction(act::fadeOut(0.25f));
}

void Monster::dropLoot() const
{
    const auto drop = [this](E_GOODS goods, Vec2 offset, float delay, const Action& flight) {
        // The loot hangs on the monster's parent, so it neither fades nor vanishes with the
        // monster. That is why the monster's position is added to the point.
        parent()
            ->addChild(
                make<Sprite>(lookOf(goods).icon),
                {.at = position() + pointAt(kCentre) + offset, .anchor = kBottomLeft, .z = z()})
            ->runAction(act::sequence(
                {act::delay(delay), act::together({flight, act::fadeTo(kLootSeconds, kFadedLoot)}),
                 act::removeSelf()}));
    };
    // Each coin asks for a flight of its own; a shared one would send all five along one curve.
    for (int coin = 0; coin < kCoinsDropped; ++coin)
        drop(GOODS_GOLD, {}, 0.05f, flightToGoldCounter());

    const Action fall = act::moveBy(kLootSeconds, {0, -50});
    // These limits match the kinds that pay keys and gems in payRewards. One picture falls for
    // each currency, whatever the amount.
    if (bossType >= BOSS_FLOOR)
        drop(GOODS_KEY, {}, 0, fall);
    if (bossType >= BOSS_TENTH)
        drop(GOODS_GEM, {50, 0}, 0, fall);
}

} // namespace Model
