/*
 * Serves a random talk line and the costume catalogue, keeping what DataFiles returned in a static
 * for later calls.
 */
#include "Classes/rules/DataFiles.h"
#include "Classes/rules/GameData.h"
#include "engine/Random.h"

std::string GameData::GetTalkText()
{
    static std::vector<std::string> lines;
    // An empty result isn't kept as an answer, so the next call reads again.
    if (lines.empty())
        lines = DataFiles::readTalkLines();
    return lines.empty() ? "" : lines[engine::randomInt(0, static_cast<int>(lines.size()) - 1)];
}

const std::vector<Model::CostumeInfo>& GameData::GetCostumeShopData()
{
    static std::vector<Model::CostumeInfo> catalogue;
    if (catalogue.empty())
        catalogue = DataFiles::readCostumes();
    return catalogue;
}
