// One costume of the catalogue. Its texts are shown as they stand, without translation.
#pragma once

#include "Classes/rules/GameTypes.h"

#include <string>

namespace Model {

struct CostumeInfo {
    E_COSTUME part = COSTUME_HEAD;
    E_COSTUME_IDX number{};
    std::string price; // gems, as decimal text
    std::string title;
    std::string description;
};

} // namespace Model
