/*
 * Builds one ranking line by laying empty text labels over a bar picture, placed by a fixed table;
 * the texts are set afterwards through `columns`.
 */
#include "Classes/cells/CellRank.h"

#include "Classes/scene/Look.h"
#include "engine/Stage.h"

using namespace engine;

namespace ModelCell {
namespace {

struct Column {
    float x;
    Vec2 anchor;
    Align align;
    Color color = kWhite;
};
// Needs an entry for each label in `columns`, as the constructor's loop counts those and indexes
// this table. `x` is a fraction of the bar's width.
constexpr Column kColumns[] = {
    {0.05f, kCentre, Align::Left},
    {0.15f, kLeft, Align::Left},
    {0.45f, kCentre, Align::Right},
    {0.6f, kCentre, Align::Right},
    {0.94f, kRight, Align::Right, kGemColor},
};

} // namespace

CellRank::CellRank(bool mine) : Node({stage().visibleSize().width, 70})
{
    auto bar =
        addChild(make<Sprite>(mine ? "Assets/prison/bar_mine.png" : "Assets/prison/bar_normal.png"),
                 {.at = pointAt(kCentre)});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = kColumns[i];
        columns[i] = bar->addChild(textLabel("", 28, column.color, column.align),
                                   {bar->pointAt({column.x, 0.5f}), column.anchor});
    }
}

} // namespace ModelCell
