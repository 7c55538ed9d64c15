/*
 * Dresses the hero in six layers and plays his walks and swings on all of them together.
 * `addParts` has to supply the sprites before `setMotion` loads their frames and swings, and later
 * motions rebuild these when `changeParts` has marked them. The walks first stop what is running,
 * start the leg cycle and then move or wait, ending with the listener that leads the battle on. A
 * swing carries its listener in the body's action instead. As the body layer is the hero himself,
 * stopping the layers also ends his own movement.
 */
#include "Classes/scene/Hero.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "engine/Stage.h"

using namespace engine;

namespace Model {
namespace {

constexpr int kFramesPerCycle = 4;
// Four frames make a cycle of half a second, so at a time factor of 1 crossing takes two seconds
// and the way between monsters one.
constexpr float kWalkFrameSeconds = 0.125f;
constexpr unsigned kCyclesToCross = 4; // half the screen, walking in or out
constexpr unsigned kCyclesBetweenMonsters = 2;
constexpr std::string_view kStepSound = "Sound/run2.mp3";

// The layers in the order of `layers_`. The weapon is no costume.
struct LayerKind {
    // Empty for the weapon, which tells `framesOf` to take the path from `weaponFrames`.
    std::optional<E_COSTUME> part;
    std::string_view name;
    int z;
};
constexpr LayerKind kLayerKinds[] = {
    {COSTUME_BODY, "body", 0}, {COSTUME_HEAD, "head", 0}, {COSTUME_HAND, "hand", 1},
    {COSTUME_FOOT, "foot", 2}, {COSTUME_CAPE, "cape", 3}, {std::nullopt, "weapon", 4},
};

// Gives the path up to the frame number: head 3 walking is "Assets/hero/new/head_03_walk_".
std::string framesOf(const LayerKind& kind, E_EQUIP weapon, std::string_view motion)
{
    if (!kind.part)
        return Hero::weaponFrames(weapon, motion);
    return OruUtils::format("Assets/hero/new/%s_%02d_%s_", kind.name,
                            userInfo().costumeCurrentEquip[*kind.part], motion);
}

// Turns a hero whose picture did not load into null, so callers of both factories have to check.
Handle<Hero> ifDrawable(const Handle<Hero>& hero)
{
    return hero->texture() ? hero : nullptr;
}

} // namespace

Handle<Hero> Hero::create(bool costumePreview)
{
    return ifDrawable(make<Hero>(costumePreview, false));
}

Handle<Hero> Hero::createWithStatPopup()
{
    return ifDrawable(make<Hero>(false, true));
}

Hero::Hero(bool costumePreview, bool unregistered)
    : Character("Assets/hero/new/body_01_walk_1.png", costumePreview), LiveInstance(!unregistered)
{}

std::string Hero::weaponFrames(E_EQUIP weapon, std::string_view motion)
{
    return OruUtils::format("Assets/hero/weapon_%02d_%s_", weapon, motion);
}

void Hero::addParts()
{
    addOverBody(make<Sprite>("Assets/hero/shadow.png"), -1);
    addOverBody(make<Sprite>("Assets/hero/shadow2.png"), -1)->setPosition({width() / 4, 0});
    // The body has no sprite of its own, so the loop below starts at 1 and the body's z in the
    // table is not used here.
    layers_[0].sprite = this;
    for (std::size_t i = 1; i < layers_.size(); ++i)
        layers_[i].sprite = addOverBody(make<Sprite>(), kLayerKinds[i].z).get();
    addTalkBubble();
}

Handle<Sprite> Hero::addOverBody(Handle<Sprite> sprite, int z)
{
    return addChild(std::move(sprite), {.at = pointAt(kBottom), .anchor = kBottom, .z = z});
}

void Hero::setMotion()
{
    const E_EQUIP weapon = special ? EQUIP_FIRST : userInfo().getEquip();
    // The attack speed is the length of a whole swing, so a smaller value is faster: 0.8 gives 0.2
    // seconds a frame.
    const float swingFrame = static_cast<float>(userInfo().getAttackSpeed()) / kFramesPerCycle;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        // No walk frames yet means the first dressing. The layer then gets a picture at once, so
        // that he can be seen before any motion starts; later the motions change the pictures.
        const bool undressed = layer.walk.empty();
        layer.walk = loadFrames(framesOf(kLayerKinds[i], weapon, "walk"));
        layer.swing =
            act::animate(loadFrames(framesOf(kLayerKinds[i], weapon, "attack")), swingFrame);
        if (undressed)
            layer.sprite->setTexture(layer.walk.front());
    }
    // Only the body reports the end, or the listener would run six times for one swing. It is
    // taken in here, so one set later has no effect until the next `setMotion`.
    layers_[0].swing = act::sequence({layers_[0].swing, attackCallBackListener});
    walkFrameSeconds_ = kWalkFrameSeconds;
}

void Hero::refreshMotion()
{
    // The mark is cleared as it is read, so one change of clothes causes one rebuild.
    if (std::exchange(motionDirty, false))
        setMotion();
}

void Hero::beginMotion(E_HERO_STATE state)
{
    heroState = state;
    refreshMotion();
    if (state == HERO_MOVING)
        SoundManager::SoundEffectStart(kStepSound);
    else
        playAnyOf("Sound/hit_", 5);
}

Action Hero::walkCycle(const Layer& layer) const
{
    return act::animate(layer.walk, walkFrameSeconds_);
}

void Hero::move()
{
    walk(userInfo().getFloorCount() == 1, walkTimeFactor());
}

void Hero::moveDungeon(bool walkIn)
{
    walk(walkIn, walkTimeFactor(false));
}

void Hero::walk(bool walkIn, float timeFactor)
{
    beginMotion(HERO_MOVING);
    // Has to follow `beginMotion`, because a rebuild there sets the frame time back to normal.
    // `run` starts the legs with this value.
    walkFrameSeconds_ = kWalkFrameSeconds * timeFactor;
    run();

    const float cycle = walkFrameSeconds_ * kFramesPerCycle;
    // Measured from where he stands now, so he ends in the middle whatever his start. At a time
    // factor of 0.5 the way in takes one second.
    const float toMiddle = stage().visibleSize().width / 2 - position().x;
    const Action way = walkIn ? act::moveBy(cycle * kCyclesToCross, {toMiddle, 0})
                              : act::delay(cycle * kCyclesBetweenMonsters);
    // Started after `run`, which stops all actions on the hero and would take this one along.
    runAction(act::sequence({way, moveCallBackListener}));
}

void Hero::moveUpstairs()
{
    beginMotion(HERO_MOVING);
    run();

    const float cycle = kWalkFrameSeconds * kFramesPerCycle * walkTimeFactor();
    // Half the screen and two of his own widths, so that from the middle he is out of sight before
    // the listener runs.
    const float offScreen = stage().visibleSize().width / 2 + 2 * width();
    runAction(act::sequence(
        {act::moveBy(cycle * kCyclesToCross, {offScreen, 0}), upstairsCallBackListener}));
}

void Hero::run()
{
    refreshMotion();
    // Without this, each new walk would add another endless cycle to those still running.
    heroStopAllAction();
    for (const Layer& layer : layers_)
        layer.sprite->runAction(act::forever(walkCycle(layer)));
}

void Hero::attack(Monster& monster)
{
    beginMotion(HERO_ATTACKING);
    for (const Layer& layer : layers_)
        layer.sprite->runAction(layer.swing);

    // The critical hit is decided once, and the same result goes into the damage and to the
    // monster, so that the two agree.
    const bool critical = userInfo().getCriticalRate(true);
    monster.hit(userInfo().getAttackDamage(critical, true), critical, PET_NONE);
}

void Hero::heroStopAllAction()
{
    for (const Layer& layer : layers_)
        layer.sprite->stopAllActions();
}

} // namespace Model
