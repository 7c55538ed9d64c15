// Small functions for the rules' tables and stored lists, whose ids run from 1.
#pragma once

#include "Classes/OruUtils.h"

#include <array>
#include <cstddef>
#include <string>

// The row of an id, or the row that stands for every id that the table lacks.
template <typename Row, std::size_t Count>
constexpr const Row& rowOf(const std::array<Row, Count>& table, int id, const Row& unknown)
{
    return id >= 1 && id <= static_cast<int>(Count) ? table[id - 1] : unknown;
}

// The value of each id, joined by ",".
template <typename Ids, typename ValueOf>
std::string joinList(const Ids& ids, ValueOf valueOf)
{
    std::string list;
    for (const auto& id : ids) {
        if (!list.empty())
            list += ',';
        list += OruUtils::toString(valueOf(id));
    }
    return list;
}
