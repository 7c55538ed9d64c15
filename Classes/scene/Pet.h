// A companion that follows the hero: it walks while he walks, stands while he fights, and acts when
// its own clock or the battle tells it to.
#pragma once

#include "Classes/rules/GameTypes.h"
#include "engine/Sprite.h"

namespace Model {
class Monster;
}

class Pet : public engine::Sprite {
public:
    // The battle's calls. A pet that already stands or acts only changes its target.
    void move();
    virtual void attack(Model::Monster& monster);
    void idle();

    // A shorter cool time takes effect at once, a longer one from the next action on. With `reset`
    // the clock starts over.
    void setCoolTime(double seconds, bool reset);
    void setDungeon(bool inDungeon) { dungeon = inDungeon; }
    void changeState(E_HERO_STATE newState) { state = newState; }

    const E_PET kind;
    E_HERO_STATE state = HERO_NEW;
    std::weak_ptr<Model::Monster> target;

protected:
    // `name` is that of its pictures. A new pet is walking.
    Pet(E_PET petKind, std::string_view name, std::string_view walkMotion = "walk");

    engine::Frames frames(std::string_view motion, int count = 4) const;
    // Counts the clock down. When it runs out it starts over and the pet is acting.
    bool coolDown(float seconds);
    // Breaks off whatever the pet is doing to play an animation and then go on with `then`.
    void perform(const engine::Action& animation, void (Pet::*then)() = &Pet::idle);
    double effect() const; // at the player's level of this pet

    static constexpr float kFrameSeconds = 0.1f;
    engine::Action attackAnimate;
    bool walking = false;
    bool dungeon = false;

private:
    std::string_view name_;
    engine::Action idleAnimate;
    engine::Action walkAnimate;
    double coolTime = 1;
    double coolTimeLeft = 0;
};
