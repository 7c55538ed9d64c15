// The row of one pet, which sells its levels for gems, each after a question. Past the pet's
// milestone floor the first level is free. The icon opens the pet's description.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class CellPet : public Cell {
public:
    // An owned pet joins the battle as its row is built.
    explicit CellPet(E_PET pet);
    static std::string iconOf(E_PET pet);

    void update(float seconds) override;
    void onUpgrade();
    void gainLevel();   // without paying; the first brings the pet into the battle
    void drawUpgrade(); // also gives the live pet its cool time

    const E_PET cellType;

private:
    void onAskPopup();
    void takeLevel();
    bool isComplete() const;
    bool isFree() const;
    bool canBuy() const;
    std::string effectText() const;
    void drawButton();

    engine::Handle<engine::Label> skillLabel;
};

} // namespace ModelCell
