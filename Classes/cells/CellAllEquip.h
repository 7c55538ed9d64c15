// The fixed row above the weapons. In one payment it sells as many levels of the weapon on sale as
// the gold covers.
#pragma once

#include "Classes/cells/WeaponCell.h"

#include <array>

namespace ModelCell {

class CellAllEquip : public WeaponCell {
public:
    CellAllEquip();

    void update(float seconds) override;
    void onUpgrade();

    // With `recompute` it first takes up the weapon and level that are on sale now.
    void setSpend(bool recompute);
    void drawUpgrade();

private:
    struct Offer {
        int level; // the row's own when the gold covers no step
        std::string price;
    };
    Offer bestOffer() const;

    engine::Handle<engine::Label> levelLabel;
    std::array<std::string, kMaxEquipLevel> stepMoney; // entry i buys level i + 1
};

} // namespace ModelCell
