// A scroll view of equally high rows, from the top down. Only the rows in view exist; one that
// scrolls out is handed back to the source for reuse.
#pragma once

#include "engine/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfCellsInTableView() const = 0;
    virtual Size cellSizeForTable(const TableView& table) const = 0;
    // The row at `index`: `spare` drawn anew, or a new node when `spare` is null.
    virtual Handle<Node> tableCellAtIndex(TableView& table, int index, Handle<Node> spare) = 0;
};

class TableView : public ScrollView {
public:
    // The table is empty until the first `reload`. The source outlives it.
    TableView(TableSource& source, Size viewSize);

    // Draws the rows in view anew, keeping the scroll position and a press that is under way.
    void reload();

protected:
    void onScrolled() override;

private:
    void showRow(int index, const Handle<Node>& spare);

    TableSource& source_;
    int rowCount_ = 0;
    float rowHeight_ = 0;
    std::map<int, Handle<Node>> rows_;
    Node spares_; // outside the scene, so its children's actions and timers wait
};

} // namespace engine
