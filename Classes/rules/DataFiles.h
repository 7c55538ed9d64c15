// The readers of the three JSON files in "Data/". A file that is missing or malformed is logged by
// name, and gives whatever sound entries it has.
#pragma once

#include "Classes/rules/CostumeInfo.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DataFiles {

using Translations = std::map<std::string, std::string, std::less<>>; // Korean to Japanese

Translations readTranslations(); // of two entries with one key, the later holds
std::vector<std::string> readTalkLines();
std::vector<Model::CostumeInfo> readCostumes(); // body, head, hand, foot, cape, jewel

} // namespace DataFiles
