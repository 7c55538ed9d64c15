// The row of one artifact. Most sell their levels for keys, at a tap or while the button is held;
// the last three sell them for gems, each after a question.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class CellArtifact : public Cell {
public:
    explicit CellArtifact(E_ARTIFACT artifact);
    static std::string iconOf(E_ARTIFACT artifact);

    void update(float seconds) override;
    void onUpgrade();
    void drawUpgrade();

    int price() const;

    const E_ARTIFACT cellType;

private:
    void onAskPopup();
    bool isComplete() const;
    bool canBuy() const;
    std::string gainText() const;
    void tellStory() const;

    const E_GOODS currency_;
};

} // namespace ModelCell
