/*
 * Sells one weapon level by level. The row caches level, attack values and prices as they stand in
 * the record: setInitLevel reads the level, setSpend derives attack and price from it, and
 * drawUpgrade shows them, so they must run in that order. update only sets the button, and
 * drawDisable has to be called whenever the weapon in hand or on sale changes.
 */
#include "Classes/cells/CellEquip.h"

#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace ModelCell {

CellEquip::CellEquip(E_EQUIP weapon) : WeaponCell(weapon)
{
    // Drawn above the bar, half transparent, so the row stays readable beneath it.
    lockOverlay =
        addChild(make<ColorLayer>(background->size(), kBlack, 150), {pointAt(kCentre), kCentre, 1});
    background->addChild(numberLabel("ATK", 32), {textAt(0.25f), kLeft});
    replace(valueLabel, numberLabel("", 36, kAccentColor),
            {background->pointAt({1, 0.25f}) - Vec2{upgradeButton->width() + 40, 0}, kRight});
    upgradeButton->setCallback([this](auto&) { onUpgrade(); });
    upgradeBtnEnable(false);

    drawWeapon();
    setInitLevel();
    drawDisable();
    setSpend(true);
    drawUpgrade();
    startSchedule();
}

bool CellEquip::canBuy() const
{
    // Having the gold is not enough: only the weapon on sale can be bought.
    return level < kMaxEquipLevel && cellType == weaponOnSale() && hasGold(upgradeMoney);
}

void CellEquip::update(float /*seconds*/)
{
    if (level >= kMaxEquipLevel) {
        upgradeBtnEnable(false);
        stopSchedule();
        return;
    }
    reapplyUpgradeEnable(canBuy());
}

void CellEquip::onUpgrade()
{
    if (!canBuy())
        return;
    // buy takes the level being reached, but upgradeMoney must still be the price of the step
    // before it. setSpend therefore runs only after the payment.
    ++level;
    HelloWorld::getInstance()->showNewQuest();
    buy(cellType, level, upgradeMoney);
    setSpend(true);
    drawUpgrade();
    notify(upgradeCallback);
}

void CellEquip::setInitLevel()
{
    level = levelOf(cellType);
}

void CellEquip::setSpend(bool recompute)
{
    if (recompute) {
        currentAttack = GameData::GetEquipAttack(cellType, level);
        nextAttack = GameData::GetEquipAttack(cellType, level + 1);
        baseUpgradeMoney = GameData::GetEquipUpgradeMoney(cellType, level);
    }
    // The discount is applied to the stored base price, so calling this repeatedly does not stack
    // it. Ten percent off 1000 stays 900 and does not sink to 810.
    upgradeMoney = Economy::discountedWeaponPrice(baseUpgradeMoney);
}

void CellEquip::drawUpgrade()
{
    titleLabel->setText(
        OruUtils::format("%s\nLV.%d/%d", GameData::GetEquipName(cellType), level, kMaxEquipLevel));
    valueLabel->setText(OruUtils::convertNumberToShort(currentAttack));
    if (level >= kMaxEquipLevel) {
        showMax();
        upgradeBtnEnable(false);
        return;
    }
    priceLabel->setText(OruUtils::convertNumberToShort(upgradeMoney));
    // The full numbers are subtracted before shortening: attacks of 120 and 150 show a gain of 30.
    gainLabel->setText(
        "+ " + OruUtils::convertNumberToShort(OruUtils::bigSubNum(nextAttack, currentAttack)));
}

void CellEquip::drawDisable()
{
    lockOverlay->setVisible(cellType != userInfo().getEquip() && cellType != weaponOnSale());
}

} // namespace ModelCell
