// A row of the gem store, which sells for real money: a gem pack goes straight to the store, and a
// package opens its offer.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class CellCash : public Cell {
public:
    explicit CellCash(E_CASH product);

    void onBuy();

    const E_CASH cellType;
};

} // namespace ModelCell
