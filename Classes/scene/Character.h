// What the hero and the monsters have in common.
#pragma once

#include "Classes/rules/GameTypes.h"
#include "engine/Sprite.h"

namespace Model {

class Character : public engine::Sprite {
public:
    virtual void addParts() {}
    virtual void move() {}

    // A hero of the costume room, or a monster that belongs to no floor.
    const bool special;

protected:
    Character(std::string_view picture, bool isSpecial) : Sprite(picture), special(isSpecial) {}

    // The share of its usual time that a walk takes under the player's boost, costumes and buff.
    // Hero and monster hurry alike, so that they still meet in the middle.
    static float walkTimeFactor(bool countOneKill = true);
};

} // namespace Model
