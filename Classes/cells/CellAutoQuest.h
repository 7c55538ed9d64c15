// The fixed row above the quests. It sells auto mode for one unlocked quest after the other, for
// gold or, after a question, for gems.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class CellAutoQuest : public Cell {
public:
    CellAutoQuest();

    void update(float seconds) override;
    void onUpgrade(E_GOODS currency);
    void drawUpgrade();

    static std::string goldPrice(); // before the discount

    // `upgradeButton` is the one for gold.
    engine::Handle<Button> gemButton;

private:
    engine::Handle<Button> addPayButton(std::string name, std::string_view pictures, float right);
    void onAskPopup();

    engine::Handle<engine::Label> gemPriceLabel;
};

} // namespace ModelCell
