#include "Classes/scene/Character.h"

#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

float Model::Character::walkTimeFactor(bool countOneKill)
{
    const UserInfo& player = userInfo();
    const Hero* hero = Hero::getInstance();
    float factor = 1;
    if (player.getTimeMoveBonus() > 0)
        factor = player.owns(Costume::FasterMoveBoost) ? 0.5f * 0.85f : 0.5f;
    if (player.owns(Costume::FasterWalkBody))
        factor *= 0.9f;
    if (hero && (hero->buffKind == BUFF_MOVE || hero->buffKind == BUFF_ALL))
        factor *= 0.5f;
    if (player.owns(Costume::FasterWalkFoot))
        factor *= 0.9f;
    if (countOneKill && hero && hero->getOneKill() && player.owns(Costume::FasterWalkAfterOneKill))
        factor *= 0.8f;
    return factor;
}
