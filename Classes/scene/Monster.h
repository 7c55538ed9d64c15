// The enemy of one floor step. Its death pays the player and advances the climb, and its hit points
// are stored with every blow, so that a fight survives a restart.
#pragma once

#include "Classes/scene/Character.h"
#include "engine/ProgressBar.h"

#include <string>

namespace Model {

class Monster : public Character {
public:
    enum E_BOSS : int {
        BOSS_NONE = 0,
        BOSS_FLOOR,     // the fifth monster of every floor
        BOSS_TENTH,     // of every tenth floor
        BOSS_HUNDREDTH, // of every hundredth floor of the prison
        BOSS_HELL,      // of every hundredth floor from 1000 on
        BOSS_SPECIAL,   // these two belong to no floor: they pay nothing and store nothing
        BOSS_TREASURE,
    };

    // Unless it is special, the player's floor and step decide its kind. Null without its picture.
    static engine::Handle<Monster> create(bool special = false, E_BOSS kind = BOSS_NONE);
    Monster(std::string_view picture, bool special, E_BOSS kind);

    // Only a special monster takes these; any other has the floor's, or those of a stored fight.
    void setDefaultHp(std::string specialHp = {}, std::string specialMaxHp = {});
    void move() override; // walks in from the right
    void hit(std::string_view damage, bool critical, E_PET source);

    // The floor bosses are ordinary monsters drawn larger.
    bool isEnlarged() const { return bossType == BOSS_FLOOR || bossType == BOSS_TENTH; }

    const E_BOSS bossType;
    std::string hp; // exactly "0" once dead
    std::string maxHp;
    bool isDead = false;
    bool wasHit = false; // before the game was restarted
    int heroHits = 0;

private:
    void storeFight() const;
    void die();
    void payRewards() const;
    void advanceFloorStep() const;
    static void payPuriring();

    // Sights and sounds.
    void playHitSounds(bool critical) const;
    void drawHpBar();
    void flash();
    void showDamage(std::string_view damage, bool critical, E_PET source);
    void playDeath();
    void dropLoot() const;

    engine::Handle<engine::ProgressBar> hpBar; // from the first blow on
};

} // namespace Model
