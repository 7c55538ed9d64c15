/*
 * Sells several levels of one weapon in a single payment. setSpend lists the discounted price of
 * each step still ahead, bestOffer adds these up until the gold falls short, and update shows the
 * result. A tap computes the offer afresh before it pays, then reloads and redraws the row. The
 * constructor does not schedule the row.
 */
#include "Classes/cells/CellAllEquip.h"

#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace ModelCell {

CellAllEquip::CellAllEquip() : WeaponCell(weaponOnSale())
{
    setDescription(Language::Trans("무기를 한번에 업그레이드"), 22);
    levelLabel = background->addChild(textLabel("", 26), {textAt(0.56f), kLeft});
    upgradeButton->setCallback([this](auto&) { onUpgrade(); });
    upgradeButton->setEnabled(false);
    setSpend(true);
    drawUpgrade();
}

void CellAllEquip::setSpend(bool recompute)
{
    if (recompute) {
        cellType = weaponOnSale();
        level = levelOf(cellType);
    }
    // Entries below the current level keep old values, which is harmless because bestOffer starts
    // reading at level.
    for (int step = level; step < kMaxEquipLevel; ++step)
        stepMoney[step] =
            Economy::discountedWeaponPrice(GameData::GetEquipUpgradeMoney(cellType, step));
}

CellAllEquip::Offer CellAllEquip::bestOffer() const
{
    Offer offer{level, "0"};
    // At level 1 with 350 gold and next steps of 100, 200 and 400, the sums are 100, 300 and 700,
    // so the offer is level 3 for 300. At the last level the loop does not run and the offer stays
    // at the row's own level.
    for (; offer.level < kMaxEquipLevel; ++offer.level) {
        std::string sum = OruUtils::bigAddNum(offer.price, stepMoney[offer.level]);
        if (!hasGold(sum))
            break;
        offer.price = std::move(sum);
    }
    return offer;
}

void CellAllEquip::update(float /*seconds*/)
{
    // Weapon and level can change outside this row, so both are compared with the record at each
    // update.
    if (cellType != weaponOnSale() || level != levelOf(cellType)) {
        setSpend(true);
        drawUpgrade();
    }
    if (level >= kMaxEquipLevel) {
        stopSchedule();
        return;
    }
    const Offer offer = bestOffer();
    const bool affordable = offer.level > level;
    upgradeButton->setEnabled(affordable);
    // When not even one step is affordable, the button still names the next level and, below, the
    // price of that single step.
    gainLabel->setText(OruUtils::format("Lv.%d -> Lv.%d", level, std::max(offer.level, level + 1)));
    priceLabel->setText(
        OruUtils::convertNumberToShort(affordable ? offer.price : stepMoney[level]));
}

void CellAllEquip::onUpgrade()
{
    setSpend(true); // the weapon's own row may have sold a level since the last check
    const Offer offer = bestOffer();
    // Covers both too little gold and a weapon already at its last level.
    if (offer.level == level) {
        drawUpgrade();
        return;
    }
    buy(cellType, offer.level, offer.price);
    setSpend(true);
    drawUpgrade();
    notify(sceneCallback);
}

void CellAllEquip::drawUpgrade()
{
    titleLabel->setText(GameData::GetEquipName(cellType));
    levelLabel->setText(OruUtils::format("LV.%d/%d", level, kMaxEquipLevel));
    drawWeapon();
    // Returning here also keeps the price line below from reading past the end of stepMoney.
    if (level >= kMaxEquipLevel) {
        showMax();
        upgradeButton->setEnabled(false);
        return;
    }
    priceLabel->setText(OruUtils::convertNumberToShort(stepMoney[level]));
}

} // namespace ModelCell
