// The row of one costume: its button buys it, wears it, or says that it is worn. A costume works
// from the moment it is owned; wearing only changes the hero's look. Jewels have no look, so all
// that are owned count as worn.
#pragma once

#include "Classes/cells/Cell.h"
#include "Classes/rules/CostumeInfo.h"

class CellCostume : public ModelCell::Cell {
public:
    enum State { WORN, OWNED, FOR_SALE };

    explicit CellCostume(const Model::CostumeInfo& info);
    static std::string iconOf(E_COSTUME part, int number);

    void update(float seconds) override; // while it is for sale
    void requestCostumeBuyData();        // pays, and wears it at once
    void drawCostume();

    State costumeState() const;

    const Model::CostumeInfo& costume;
    Hook changeCallback; // the hero wears something else now

private:
    void onUpgrade();
    void wear();
    bool isAffordable() const;
};
