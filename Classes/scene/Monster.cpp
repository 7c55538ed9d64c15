// A monster's rules: which one appears, what it can take and what it pays.
#include "Classes/scene/Monster.h"

#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Pets.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

using namespace engine;

namespace Model {
namespace {

// What a kind of boss multiplies and pays. The table ends with BOSS_HELL, so the two special kinds
// must not be looked up in it; setDefaultHp and die turn special monsters away before they get
// there.
struct BossRules {
    int hpFactor;
    int keys;
    int gems;
};
// By E_BOSS, for the monsters of the floors.
constexpr BossRules kBossRules[] = {{1, 0, 0}, {5, 1, 0}, {10, 2, 1}, {50, 5, 5}, {50, 5, 5}};

constexpr int kWeakerMonstersTenths = 3;
constexpr float kWalkSeconds = 1;
constexpr float kEnlargedScale = 1.3f;

// Only the last step of a floor has a boss. The hundreds are tested before the tens, since floor
// 200 is a multiple of both: it gives BOSS_HUNDREDTH, floor 40 BOSS_TENTH and floor 43 BOSS_FLOOR.
// The last prison floor already counts as BOSS_HELL, while pictureOf still draws the prison's boss
// there.
Monster::E_BOSS kindOfStep(int floor, int step)
{
    if (step != kStepsPerFloor)
        return Monster::BOSS_NONE;
    if (floor % 100 == 0)
        return floor < kLastPrisonFloor ? Monster::BOSS_HUNDREDTH : Monster::BOSS_HELL;
    return floor % 10 == 0 ? Monster::BOSS_TENTH : Monster::BOSS_FLOOR;
}

std::string pictureOf(Monster::E_BOSS kind, bool special, int floor)
{
    if (special) {
        return kind == Monster::BOSS_TREASURE
                   ? "Assets/mon/boss/treasure_1.png"
                   : numberedPicture("Assets/mon/boss/boss_", randomInt(1, 6));
    }
    const bool inHell = floor > kLastPrisonFloor;
    if (kind >= Monster::BOSS_HUNDREDTH)
        return inHell ? "Assets/mon/hell/monster_boss_2.png" : "Assets/mon/monster_boss_1.png";
    // Drawn anew for each monster, so a fight resumed after a restart may show another picture
    // with the same hit points.
    return inHell ? paddedPicture("Assets/mon/hell/monster_", randomInt(21, 40))
                  : paddedPicture("Assets/mon/monster_", randomInt(1, 20));
}

// The two capes work one after the other: on a low floor 1000 becomes 700 and then 350.
std::string weakenedByCapes(std::string hp)
{
    const UserInfo& player = userInfo();
    if (player.owns(Costume::WeakerMonstersOnLowFloors) && player.getFloor() <= kLastLowFloor)
        hp = Economy::lessTenths(hp, kWeakerMonstersTenths);
    return player.owns(Costume::HalvesMonsterHp) ? Economy::lessTenths(hp, 5) : hp;
}

// Anything else in the store is taken for no fight at all.
bool isPositiveNumber(std::string_view text)
{
    // The "0" that a killing blow leaves in the store fails here, which is how the next monster
    // comes to start with fresh hit points.
    return OruUtils::isDigits(text) && text.front() != '0';
}

} // namespace

Handle<Monster> Monster::create(bool special, E_BOSS kind)
{
    const int floor = userInfo().getFloor();
    if (!special)
        kind = kindOfStep(floor, userInfo().getFloorCount());
    auto monster = make<Monster>(pictureOf(kind, special, floor), special, kind);
    return monster->texture() ? monster : nullptr;
}

Monster::Monster(std::string_view picture, bool isSpecial, E_BOSS kind)
    : Character(picture, isSpecial), bossType(kind)
{
    if (isEnlarged())
        setScale(kEnlargedScale);
}

void Monster::setDefaultHp(std::string specialHp, std::string specialMaxHp)
{
    if (special) {
        hp = std::move(specialHp);
        maxHp = std::move(specialMaxHp);
        return;
    }
    maxHp = GameData::GetMonsterHp();
    if (bossType != BOSS_NONE)
        maxHp = OruUtils::times(maxHp, kBossRules[bossType].hpFactor);

    hp = maxHp;
    // The first floor ignores both the stored fight and the capes. Elsewhere a usable stored value
    // is resumed, an unusable one means a new monster that the capes weaken, and one above the
    // maximum leaves the full hit points.
    if (userInfo().getFloor() != 1) {
        const std::string stored = StoreKey::kMonsterHp.get();
        wasHit = StoreKey::kMonsterWasHit.get();
        if (!isPositiveNumber(stored))
            hp = weakenedByCapes(maxHp);
        else if (!OruUtils::compareStr(stored, maxHp))
            hp = stored;
    }
    // Stored before the first blow, so that a restart resumes this value and the capes do not cut
    // it a second time.
    StoreKey::kMonsterHp.set(hp);
}

void Monster::move()
{
    const float seconds = kWalkSeconds * walkTimeFactor();
    // On a floor's first step the hero has twice as far to go.
    const bool waits = !special && userInfo().getFloorCount() == 1;
    const Vec2 post{stage().visibleSize().width * 0.45f, position().y};
    // With a walk of 1 second, the first monster of a floor arrives after 2 seconds and the others
    // after 1.
    runAction(act::sequence({act::delay(waits ? seconds : 0), act::moveTo(seconds, post)}));
    if (bossType == BOSS_HUNDREDTH)
        playAnyOf("Sound/dragon_appear", 2);
}

void Monster::hit(std::string_view damage, bool critical, E_PET source)
{
    // Blows may still arrive after death, from a pet for instance, and must not pay or advance the
    // climb again.
    if (isDead)
        return;
    playHitSounds(critical);
    if (source == PET_NONE)
        ++heroHits;

    // The order matters from here on. The bar must exist before die, because playDeath uses its
    // frame, and the "0" must be stored before the climb moves on to the next monster.
    hp = OruUtils::bigSubNum(hp, damage);
    drawHpBar();
    storeFight();
    if (hp == "0")
        die();
    flash();
    showDamage(damage, critical, source);
}

void Monster::storeFight() const
{
    if (bossType >= BOSS_SPECIAL)
        return;
    StoreKey::kMonsterHp.set(hp);
    // A death stores false, so the next monster does not pass for one that was already hit.
    StoreKey::kMonsterWasHit.set(hp != "0");
}

void Monster::die()
{
    isDead = true;
    playDeath();
    if (!special) {
        // The rewards belong to the floor just fought, so they are paid before the step advances.
        payRewards();
        advanceFloorStep();
        payPuriring();
    }
    // A kill by pets alone, with no blow from the hero, counts here too; the achievement below
    // wants exactly one.
    if (Hero* hero = Hero::getInstance())
        hero->setOneKill(heroHits <= 1);
    if (bossType == BOSS_HUNDREDTH && heroHits == 1)
        OruGooglePlay::UnlockAchievement(Achievement::BossInOneBlow);
}

void Monster::payRewards() const
{
    HelloWorld::getInstance()->addMoneyGoldGem(GOODS_GOLD, GameData::GetMonsterEarnMoney());
    const BossRules& rules = kBossRules[bossType];
    UserInfo& player = userInfo();
    // The setters are handed the reward, not a new balance. A tenth-floor boss pays 2 keys, or 6
    // with the cape, and 1 gem.
    if (rules.keys > 0)
        player.setKey(player.owns(Costume::TriplesBossKeys) ? 3 * rules.keys : rules.keys);
    if (rules.gems > 0)
        player.setGem(rules.gems);
}

void Monster::advanceFloorStep() const
{
    UserInfo& player = userInfo();
    if (player.getFloorCount() == kStepsPerFloor) {
        player.setFloor(player.getFloor() + 1);
        StoreKey::kClimbingTo.setInt(player.getFloor());
    }
    // With five steps to a floor, step 3 leads to 4 and step 5 wraps to 1. The floor is raised
    // first, as that test needs the old step.
    player.setFloorCount(player.getFloorCount() % kStepsPerFloor + 1, true);
}

// With the floor that the kill leads to, as the Puriring has always reckoned its share.
void Monster::payPuriring()
{
    if (const auto* puriring =
            dynamic_cast<Puriring*>(HelloWorld::getInstance()->findPet(PET_PURIRING)))
        puriring->payKey();
}

} // namespace Model
