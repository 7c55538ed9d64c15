// The row of one weapon, which sells its five levels one at a time. All rows but that of the weapon
// in hand and that of the weapon on sale lie under a veil.
#pragma once

#include "Classes/cells/WeaponCell.h"

namespace ModelCell {

class CellEquip : public WeaponCell {
public:
    explicit CellEquip(E_EQUIP weapon);

    void update(float seconds) override;
    void onUpgrade();

    // Following the player's record. Without `recompute`, only the discounts are applied anew.
    void setInitLevel();
    void setSpend(bool recompute);
    void drawUpgrade();
    void drawDisable();

    std::string upgradeMoney;

private:
    bool canBuy() const;

    engine::Handle<engine::Node> lockOverlay;
    std::string currentAttack;
    std::string nextAttack;
    std::string baseUpgradeMoney;
};

} // namespace ModelCell
