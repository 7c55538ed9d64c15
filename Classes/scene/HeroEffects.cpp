// The effects that play around the hero, and the princess's buff. What a buff changes lies with
// those who read `buffKind`.
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Hero.h"

using namespace engine;

namespace Model {
namespace {

constexpr float kEffectFrameSeconds = 0.1f;
// Burst and aura both lie above the weapon, the highest of his layers at 4, and the aura lies over
// the burst.
constexpr int kBurstZ = 10;
constexpr int kAuraZ = 11;

// By E_PRINCESS_BUFF, from BUFF_ATTACK.
constexpr std::string_view kAuraFrames[] = {
    "Assets/effect/effect_princess_attack_",
    "Assets/effect/effect_princess_move_",
    "Assets/effect/effect_princess_cri_",
    "Assets/effect/effect_princess_all_",
};

} // namespace

void Hero::playEffect(std::string_view frames, float delay, int z)
{
    // The sprite has no picture until the delay is over, and removes itself after one pass of the
    // frames.
    addOverBody(make<Sprite>(), z)
        ->runAction(
            act::sequence({act::delay(delay), act::animate(loadFrames(frames), kEffectFrameSeconds),
                           act::removeSelf()}));
}

void Hero::onPrincessBuff(E_PRINCESS_BUFF kind, float seconds)
{
    // Has to come first, since BUFF_NONE has no entry in the aura table.
    if (kind == BUFF_NONE)
        return;
    // A new buff replaces the old one, aura and all, and times do not add up: with 10 seconds
    // left, a buff of 30 lasts 30.
    endBuff();
    SoundManager::SoundEffectStart("Sound/booster.mp3");
    playEffect("Assets/effect/ef_princess_", 0.1f, kBurstZ);
    buffEffect = addOverBody(make<Sprite>(), kAuraZ);
    buffEffect->runAction(act::forever(
        act::animate(loadFrames(kAuraFrames[kind - BUFF_ATTACK]), kEffectFrameSeconds)));
    buffKind = kind;
    buffTime = seconds;
    scheduleUpdate();
}

void Hero::update(float seconds)
{
    buffTime -= seconds;
    // Ending the buff also stops these updates, so they run only while one is active.
    if (buffTime <= 0)
        endBuff();
}

// Also called when no buff is on, before each new one starts.
void Hero::endBuff()
{
    buffTime = 0;
    buffKind = BUFF_NONE;
    dismiss(buffEffect);
    unscheduleUpdate();
}

} // namespace Model
