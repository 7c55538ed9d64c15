/*
 * Keeps a map of the rows in view in step with the scroll position and the source. A scroll parks
 * the rows that left and offers them to the source for those that came in, while a reload does
 * this first and then has each row that stayed drawn anew in place. Both put rows into the scene
 * through one method, which also drops a spare that the source did not use.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(TableSource& source, Size viewSize) : ScrollView(viewSize), source_(source) {}

void TableView::reload()
{
    rowCount_ = source_.numberOfCellsInTableView();
    rowHeight_ = source_.cellSizeForTable(*this).height;
    // A copy, as drawing a row changes the map while the old rows are walked.
    const auto stale = rows_;

    const float contentHeight = static_cast<float>(rowCount_) * rowHeight_;
    if (contentHeight != content().height()) {
        content().setSize({width(), contentHeight});
        scrollTo(scrollPosition());
    } else {
        onScrolled();
    }
    // Each row is its own spare and stays in the tree, which is what keeps a press alive.
    for (const auto& [index, row] : stale) {
        if (rows_.contains(index))
            showRow(index, row);
    }
}

void TableView::onScrolled()
{
    int first = 0;
    int end = 0;
    // With rows 40 high, a view 100 high at position 50 shows rows 1 to 3: first is 1, and end is
    // 3.75 rounded up to 4.
    if (rowHeight_ > 0) {
        first = std::max(0, static_cast<int>(scrollPosition() / rowHeight_));
        end = std::min(rowCount_,
                       static_cast<int>(std::ceil((scrollPosition() + height()) / rowHeight_)));
    }
    for (auto row = rows_.begin(); row != rows_.end();) {
        if (row->first >= first && row->first < end) {
            ++row;
            continue;
        }
        // Rows leave before others come in, so that one scroll can reuse them at once.
        row->second->reparent(spares_);
        row = rows_.erase(row);
    }
    for (int index = first; index < end; ++index) {
        if (rows_.contains(index))
            continue;
        const auto& spares = spares_.children();
        const Handle<Node> spare = spares.empty() ? nullptr : spares.back();
        showRow(index, spare);
    }
}

void TableView::showRow(int index, const Handle<Node>& spare)
{
    const Handle<Node> row = source_.tableCellAtIndex(*this, index, spare);
    if (spare && spare != row)
        spare->removeFromParent();
    // An index without a row stays out of the map, so the next scroll asks for it again.
    if (!row) {
        rows_.erase(index);
        return;
    }
    rows_[index] = row;
    // Heights count from the bottom: of 10 rows 40 high, row 0 is at 360 and row 9 at 0.
    const float bottom = static_cast<float>(rowCount_ - 1 - index) * rowHeight_;
    content().addChild(row, {.at = Vec2{0, bottom}, .anchor = kBottomLeft});
}

} // namespace engine
