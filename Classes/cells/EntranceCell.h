// A row that sells nothing: its button, always on, leads somewhere through `sceneCallback`.
#pragma once

#include "Classes/cells/Cell.h"

namespace ModelCell {

class EntranceCell : public Cell {
public:
    void onUpgrade();

protected:
    EntranceCell(std::string_view icon, std::string title, std::string text, std::string caption);
};

// The first row of the artifacts, which opens the revival popup.
class CellPrestige : public EntranceCell {
public:
    CellPrestige();
};

// The way into an underground prison that the game does not have. No list shows it, so its texts
// were never translated.
class CellDunGeon : public EntranceCell {
public:
    CellDunGeon();

    Hook enterCallback;
};

} // namespace ModelCell
