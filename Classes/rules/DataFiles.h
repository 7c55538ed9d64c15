// The readers of the three JSON files in "Data/". A file that is missing or malformed is logged by
// name, and gives whatever sound entries it has.
#pragma once

#include "Classes/rules/CostumeInfo.h"
#include "Classes/rules/LanguageInfo.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DataFiles {

using Translations = std::map<std::string, LanguageInfo, std::less<>>; // by the Korean text

Translations readTranslations(); // of two entries with one key, the later holds
std::vector<std::string> readTalkLines();
std::vector<Model::CostumeInfo> readCostumes(); // body, head, hand, foot, cape, jewel

} // namespace DataFiles
