/*
 * Multiplies together whatever shortens a walk, starting from 1, so a smaller result means a
 * faster walk.
 */
#include "Classes/scene/Character.h"

#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

namespace {

// What each leaves of a walk's time.
constexpr float kMoveBoostFactor = 0.5f;
// Together they leave 0.5 * 0.85 = 0.425 of the time.
constexpr float kFasterMoveBoostFactor = 0.85f; // on top of the boost's own
constexpr float kMoveBuffFactor = 0.5f;
constexpr float kFasterWalkFactor = 0.9f;
constexpr float kAfterOneKillFactor = 0.8f;

} // namespace

float Model::Character::walkTimeFactor(bool countOneKill)
{
    const UserInfo& player = userInfo();
    // Without a hero the buff and the one-kill bonus are skipped, while boost and costumes still
    // count. The stronger boost, both walking costumes and the move buff leave about 0.17.
    const Hero* hero = Hero::getInstance();
    float factor = 1;
    if (player.getTimeMoveBonus() > 0)
        factor = player.owns(Costume::FasterMoveBoost) ? kMoveBoostFactor * kFasterMoveBoostFactor
                                                       : kMoveBoostFactor;
    if (player.owns(Costume::FasterWalkBody))
        factor *= kFasterWalkFactor;
    if (hero && (hero->buffKind == BUFF_MOVE || hero->buffKind == BUFF_ALL))
        factor *= kMoveBuffFactor;
    if (player.owns(Costume::FasterWalkFoot))
        factor *= kFasterWalkFactor;
    if (countOneKill && hero && hero->getOneKill() && player.owns(Costume::FasterWalkAfterOneKill))
        factor *= kAfterOneKillFactor;
    return factor;
}
