/*
 * Moves a pet between walking, standing and acting. The battle calls move and attack, attack leads
 * to idle, and idle sets the updates going that feed coolDown in the pets with a clock. An action
 * goes through perform, which stops every animation and then calls a method that must start a gait
 * again.
 */
#include "Classes/scene/Pet.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/scene/Look.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr std::string_view kGait = "gait"; // the endless walk or idle animation
}

Pet::Pet(E_PET petKind, std::string_view name, std::string_view walkMotion)
    : kind(petKind), name_(name)
{
    const Frames standing = frames("idle");
    setTexture(standing.front());
    idleAnimate = act::animate(standing, kFrameSeconds);
    walkAnimate = act::animate(frames(walkMotion), kFrameSeconds);
    // Comes last, because it runs the walk animation built just above.
    move();
}

Frames Pet::frames(std::string_view motion, int count) const
{
    return loadFrames(OruUtils::format("Assets/pet/pet_%s_%s_", name_, motion), count);
}

void Pet::move()
{
    if (state == HERO_MOVING)
        return;
    state = HERO_MOVING;
    walking = true;
    stopAction(kGait); // an attack under way plays on
    runAction(act::forever(walkAnimate), kGait);
}

void Pet::attack(Model::Monster& monster)
{
    target = std::static_pointer_cast<Model::Monster>(monster.shared_from_this());
    if (state == HERO_IDLE || state == HERO_ATTACKING)
        return;
    // Must be cleared first, or idle would turn away every pet but the hamster.
    walking = false;
    idle();
}

void Pet::idle()
{
    // Only the hamster sits down after its trick while the others walk on.
    if (state == HERO_IDLE || (walking && kind != PET_HAMSTER))
        return;
    state = HERO_IDLE;
    stopAllActions();
    runAction(act::forever(idleAnimate), kGait);
    scheduleUpdate();
}

void Pet::setCoolTime(double seconds, bool reset)
{
    coolTime = seconds;
    // With 3 seconds left, a new time of 2 cuts the wait to 2, while one of 5 leaves it at 3.
    coolTimeLeft = reset ? seconds : std::min(coolTimeLeft, seconds);
}

bool Pet::coolDown(float seconds)
{
    coolTimeLeft -= seconds;
    if (coolTimeLeft > 0)
        return false;
    coolTimeLeft = coolTime;
    state = HERO_ATTACKING;
    return true;
}

void Pet::perform(const Action& animation, void (Pet::*then)())
{
    stopAllActions();
    runAction(act::sequence({animation, act::call([this, then] { (this->*then)(); })}));
}

double Pet::effect() const
{
    return GameData::GetPetEffect(kind, userInfo().getPetLevel(kind));
}
