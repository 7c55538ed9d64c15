/*
 * Works out which weapon is on sale and how far each has come from just two stored values, the
 * weapon in hand and its level. This holds because weapons are bought strictly in order, each
 * completed before the next. Derived rows ask these helpers, then call buy.
 */
#include "Classes/cells/WeaponCell.h"

#include "Classes/OruGooglePlay.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace ModelCell {
namespace {
constexpr float kCheckSeconds = 0.3f;
constexpr int kAchievementWeapon = 40;
} // namespace

WeaponCell::WeaponCell(E_EQUIP weapon) : Cell(kCheckSeconds), cellType(weapon)
{
    iconSprite->setPosition(iconItem->pointAt({0.7f, 0.5f}));
    titleLabel->setPosition(textAt(0.9f));
    titleLabel->setAnchor(kTopLeft);
    titleLabel->setBox(textBox());
}

// With weapon 5 complete, 6 is on sale; the last weapon stays the answer even when complete.
E_EQUIP WeaponCell::weaponOnSale()
{
    const E_EQUIP held = userInfo().getEquip();
    const bool complete = userInfo().getEquipLevel() >= kMaxEquipLevel;
    return complete && held < EQUIP_LAST ? static_cast<E_EQUIP>(held + 1) : held;
}

int WeaponCell::levelOf(E_EQUIP weapon)
{
    if (weapon == userInfo().getEquip())
        return userInfo().getEquipLevel();
    return weapon < userInfo().getEquip() ? kMaxEquipLevel : 0;
}

void WeaponCell::drawWeapon()
{
    iconSprite->setTexture(numberedPicture(Model::Hero::weaponFrames(cellType), 1));
}

// Does not check the gold or the level, so the caller must do both. `newLevel` belongs to
// `weapon`, not to the one held before.
void WeaponCell::buy(E_EQUIP weapon, int newLevel, std::string_view price)
{
    SoundManager::SoundEffectStart(kUpgradeSound);
    payGold(price);
    userInfo().setEquipLevel(newLevel, true);
    // A further level of the weapon in hand ends here; only a change of weapon is stored and can
    // earn the achievement.
    if (weapon == userInfo().getEquip())
        return;
    userInfo().setEquip(weapon, true);
    if (weapon == kAchievementWeapon)
        OruGooglePlay::UnlockAchievement(Achievement::Weapon40);
}

} // namespace ModelCell
