// What a weapon's own row and the buy-all row share: their look, and the purchase itself.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class WeaponCell : public Cell {
public:
    E_EQUIP cellType;

protected:
    explicit WeaponCell(E_EQUIP weapon);

    // The weapon whose levels are on sale: the one in hand until it is complete, then the next.
    static E_EQUIP weaponOnSale();
    // As far as the player has come with it: all levels of earlier weapons, none of later ones.
    static int levelOf(E_EQUIP weapon);

    void drawWeapon();
    // Pays, and puts the weapon at that level in the hero's hand.
    static void buy(E_EQUIP weapon, int newLevel, std::string_view price);
};

} // namespace ModelCell
