// One entry of the language table: a text in each language.
#pragma once

#include <string>

struct LanguageInfo {
    std::string korean; // as the code writes it, and the entry's key
    std::string japanese;
};
