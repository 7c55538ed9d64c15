// The five pets.
#pragma once

#include "Classes/scene/Pet.h"

#include <functional>
#include <string>

// Strikes the monster with lightning. Its clock stands still while it walks.
class Chick : public Pet {
public:
    Chick();
    void update(float seconds) override;
    std::string getAttackDamage(std::string_view damage) const; // multiplied by its level
};

// Conjures up the pay of a random quest.
class Hamster : public Pet {
public:
    Hamster();
    void update(float seconds) override;
};

// Burns a random share of every fresh monster's hit points, once, as the fight begins.
class Dragon : public Pet {
public:
    Dragon();
    void attack(Model::Monster& monster) override;

    // The least that it burns, in percent; its effect is the most.
    static int lowestPercent(int level);

private:
    engine::Action attackAnimate2;
    engine::Action attackAnimate3;
};

// Cracks her whip at the hero; every tenth crack gives him a random buff.
class Princess : public Pet {
public:
    Princess();
    void update(float seconds) override;

    std::function<void(E_PRINCESS_BUFF, float seconds)> buffCallBack;

private:
    int attackCount = 0;
};

// Finds a small share of the floor's revival keys on every fallen monster: it is paid with the
// kill's other rewards, and the Puriring jumps for it when the monster is taken away.
class Puriring : public Pet {
public:
    Puriring();
    void payKey() const;
    void getKey();
};
