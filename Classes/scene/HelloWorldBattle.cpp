// The battle, which needs no input: spawn and walk in, swing until the monster is dead, walk on,
// and after the fifth monster take the stairs.
#include "Classes/cells/CellQuest.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Pets.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace {

// Runs the fight as a loop of callbacks. startDungeon puts a monster beyond the right edge and
// sets hero, pets and map moving; the hero's move callback ends his walk and starts the attack,
// and his attack callback leads back into heroAttack for the next swing. A dead monster leads to
// startDungeon again or, at the end of a floor, to the stairs, whose callback changes the map and
// starts over. These steps share the monster handle, which is empty when createEnemy got no
// monster.
constexpr float kGroundLevel = 0.75f; // of the screen's height
constexpr float kEnlargedMonsterDrop = 18;
constexpr float kFloorFadeSeconds = 1;

// Gives each pet class a creator with the same signature, so that the table can hold them as plain
// function pointers.
template <class Kind>
Handle<Pet> hatch()
{
    return make<Kind>();
}

struct PetPlace {
    Handle<Pet> (*create)();
    Placement onHero;
};
// By E_PET.
constexpr PetPlace kPetPlaces[] = {
    {hatch<Chick>, {Vec2{-60, 0}, kBottomLeft, 1}},
    {hatch<Hamster>, {Vec2{-60, 0}, kBottom, 1}},
    {hatch<Dragon>, {Vec2{-87.5f, 10}, kBottomLeft, 0}},
    {hatch<Princess>, {Vec2{-245, 0}, kBottomLeft, 2}},
    {hatch<Puriring>, {Vec2{-105.5f, 0}, kBottom, 2}},
};

} // namespace

void HelloWorld::createHero()
{
    hero = make<Model::Hero>(false, false);
    hero->setAttackCallBackListener(act::call([this] { heroAttack(); }));
    hero->setMoveCallBackListener(act::call([this] { heroMoveDone(); }));
    hero->setUpstairsCallBackListener(act::call([this] { upstairsDungeon(); }));
    hero->addParts();
    hero->setMotion();
    hero->showTalk(userInfo().getSpeechBubble());

    // On a floor's first step the hero starts outside the left edge and walks in; on a later step
    // he is already in the middle.
    const float x = userInfo().getFloorCount() == 1 ? -hero->width() : visibleSize.width / 2;
    addChild(hero, {Vec2{x, visibleSize.height * kGroundLevel}, kBottom, Z_HERO});
}

void HelloWorld::createPet(E_PET kind)
{
    // The range check keeps the index into kPetPlaces valid, and findPet keeps out a second pet of
    // the same kind.
    if (kind < PET_CHICK || kind > kPetCount || findPet(kind))
        return;
    const PetPlace& place = kPetPlaces[kind - PET_CHICK];
    pets.push_back(hero->addChild(place.create(), place.onHero));

    // Must follow the push_back, because redrawPetCoolTime finds the pet through the pets list.
    if (kind == PET_CHICK || kind == PET_HAMSTER)
        redrawPetCoolTime(kind, true);
    if (auto* princess = dynamic_cast<Princess*>(pets.back().get()))
        princess->buffCallBack = std::bind_front(&Model::Hero::onPrincessBuff, hero.get());
}

Pet* HelloWorld::findPet(E_PET kind) const
{
    const auto pet = std::ranges::find(pets, kind, &Pet::kind);
    return pet == pets.end() ? nullptr : pet->get();
}

void HelloWorld::redrawPetCoolTime(E_PET kind, bool reset)
{
    if (Pet* pet = findPet(kind))
        pet->setCoolTime(GameData::GetPetCoolTime(kind), reset);
}

void HelloWorld::createEnemy()
{
    monster = Model::Monster::create();
    if (!monster)
        return;
    monster->setDefaultHp();
    // On a screen 1000 high the ground is at 750, and an enlarged monster stands at 732.
    const float y =
        visibleSize.height * kGroundLevel - (monster->isEnlarged() ? kEnlargedMonsterDrop : 0);
    addChild(monster, {Vec2{visibleSize.width + monster->width(), y}, kBottomLeft, Z_MONSTER});
}

void HelloWorld::startDungeon()
{
    createEnemy();
    hero->move();
    if (monster)
        monster->move();
    walkOn();
}

// The pets and the map move whenever the hero does.
void HelloWorld::walkOn()
{
    for (const auto& pet : pets)
        pet->move();
    scheduleUpdate();
}

void HelloWorld::heroMoveDone()
{
    hero->heroStopAllAction();
    if (monster)
        heroAttack();
    else // its picture is missing; perhaps the next one's is not
        startDungeon();
}

void HelloWorld::heroAttack()
{
    if (!monster->isDead) {
        for (const auto& pet : pets)
            pet->attack(*monster);
        hero->attack(*monster);
        unscheduleUpdate();
        return;
    }

    dismiss(monster);
    // The pets must let go of the dead monster before startDungeon brings the next one.
    for (const auto& pet : pets)
        pet->target.reset();
    // The death has already advanced the step, so after the fifth monster it is 1 again.
    if (userInfo().getFloorCount() == 1) {
        moveScreenEffect(true);
        hero->moveUpstairs();
        walkOn();
    } else {
        startDungeon();
    }
    // Reached after either branch. Without this pet findPet gives null, the cast stays null and
    // nothing happens.
    if (auto* puriring = dynamic_cast<Puriring*>(findPet(PET_PURIRING)))
        puriring->getKey();
}

void HelloWorld::upstairsDungeon()
{
    finishClimb(userInfo().getFloor());

    hero->setPosition({-hero->width(), hero->position().y});
    moveScreenEffect(false);
    startDungeon();
}

void HelloWorld::moveScreenEffect(bool toBlack)
{
    if (toBlack) {
        playFloorMusic();
    } else {
        // createMap appends to mapTiles, so the old tiles must go first.
        removeMap();
        createMap();
    }
    // A hurried hero is upstairs before the screen is black.
    screenEffect->stopAllActions();
    // The effect is a black layer, so fading it in darkens the battle and fading it out uncovers
    // it.
    screenEffect->runAction(toBlack ? act::fadeIn(kFloorFadeSeconds)
                                    : act::fadeOut(kFloorFadeSeconds));
}

void HelloWorld::playFloorMusic()
{
    const int floor = userInfo().getFloor();
    const std::string_view ordinary =
        floor > kLastPrisonFloor ? "Sound/bgm_hell.mp3" : "Sound/bgm_prison.mp3";
    // Floors 100, 200 and so on get the boss tune on either side of kLastPrisonFloor.
    SoundManager::SoundBgmStart(floor % 100 == 0 ? "Sound/bgm_boss.mp3" : ordinary, true);
}

// Leaves only the hero's body standing, with nothing going on that could pay or advance the player.
void HelloWorld::freezeBattle()
{
    unscheduleUpdate();
    hero->heroStopAllAction();
    for (const auto& layer : hero->children())
        layer->setVisible(false);
    if (monster)
        monster->setVisible(false);
    for (const auto& pet : pets) {
        // The pets are the hero's children and so already hidden, but hiding alone would leave
        // their updates and actions running.
        pet->unscheduleUpdate();
        pet->stopAllActions();
    }
    for (const auto& row : questCells)
        row->timeGauge->stopAllActions();
}
