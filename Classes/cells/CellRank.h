// One line of the underground prison's ranking: five empty columns. No list shows it.
#pragma once

#include "engine/Label.h"

#include <array>

namespace ModelCell {

class CellRank : public engine::Node {
public:
    explicit CellRank(bool mine);

    std::array<engine::Handle<engine::Label>, 5> columns;
};

} // namespace ModelCell
