/*
 * Checks the data tables twice: as shipped, through the rules fixture, and as broken files in a
 * temporary folder that serves as the engine's resource directory. The damaged tests write their
 * files first and then read them through DataFiles, since reading is what fills the engine's list
 * of missing resources. Both halves use that list to tell a clean read from one that had to drop
 * something.
 */
#include "engine/Resources.h"
#include "tests/Classes/rules/RulesTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ShippedDataTest = RulesTest;

TEST_F(ShippedDataTest, TheCatalogueListsEveryCostumeAndOwnsUpToThoseForLooks)
{
    std::vector<std::pair<int, int>> expected;
    // The comparison below is ordered, so this sequence of parts is the order in which the shop
    // must list them, with numbers rising inside each part.
    for (const int part : {2, 1, 4, 5, 3, 6}) {
        for (int number = 1; number <= (part == COSTUME_JEWEL ? 5 : 12); ++number)
            expected.emplace_back(part, number);
    }

    std::vector<std::pair<int, int>> listed;
    for (const Model::CostumeInfo& costume : GameData::GetCostumeShopData()) {
        listed.emplace_back(costume.part, costume.number);
        const bool forLooks = costume.number == 1 || costume.number == 6 || costume.number == 7;
        EXPECT_EQ(costume.description.ends_with("見た目だけ。"), forLooks) << costume.title;
        EXPECT_EQ(std::stoi(costume.price) > 0, costume.number > 1) << costume.title;
    }
    EXPECT_EQ(listed, expected);
    EXPECT_THAT(engine::resources().missing(), IsEmpty());
}

TEST_F(ShippedDataTest, TheHeroGetsRoundToEveryLine)
{
    const auto lines = DataFiles::readTalkLines();
    std::set<std::string> said;
    // With 50 evenly drawn lines, a given one would be missed with a chance of 0.98^1000, about 2
    // in a billion.
    for (int i = 0; i < 1000; ++i)
        said.insert(GameData::GetTalkText());
    EXPECT_THAT(said, testing::UnorderedElementsAreArray(lines));
}

class DamagedDataTest : public testing::Test {
protected:
    DamagedDataTest() { std::filesystem::create_directories(folder / "Data"); }
    ~DamagedDataTest() override { std::filesystem::remove_all(folder); }

    void write(const char* path, const char* text) const { std::ofstream(folder / path) << text; }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rokuzane-data-" + std::to_string(getpid()));
    // Declared after the folder because its initializer reads the path; members are built in order
    // of declaration.
    engine::Engine host{{.resourceDirs = {folder.string()}}};
};

TEST_F(DamagedDataTest, UnusableFilesAreReportedByName)
{
    // The three reads fail differently: no trans.txt exists, dialog.txt breaks off inside a
    // string, and data.txt is an array where an object is expected. The names come back in the
    // order of the reads.
    write("Data/dialog.txt", R"({"dialog": [{"_d": "cut off)");
    write("Data/data.txt", "[1]");
    EXPECT_THAT(DataFiles::readTranslations(), IsEmpty());
    EXPECT_THAT(DataFiles::readTalkLines(), IsEmpty());
    EXPECT_THAT(DataFiles::readCostumes(), IsEmpty());
    EXPECT_THAT(engine::resources().missing(),
                ElementsAre("Data/trans.txt", "Data/dialog.txt", "Data/data.txt"));
}

TEST_F(DamagedDataTest, SoundEntriesOutliveMalformedOnes)
{
    // Only "a" survives, with its later text; 7 is no object and "b" has no "_ja". The file is
    // still reported.
    write("Data/trans.txt", R"({"text": [{"_ko": "a", "_ja": "earlier"}, 7, {"_ko": "b"},
                                         {"_ko": "a", "_ja": "later"}]})");
    write("Data/data.txt", R"({"cape": [{"_idx": 13, "_title": "", "_text": "", "_price": "1"},
                                        {"_idx": 2, "_title": "", "_text": "", "_price": 1},
                                        {"_idx": 3, "_title": "t", "_text": "d", "_price": "9"}]})");
    EXPECT_THAT(DataFiles::readTranslations(),
                ElementsAre(testing::Pair("a", testing::FieldsAre("a", "later"))));
    EXPECT_THAT(DataFiles::readCostumes(),
                ElementsAre(testing::FieldsAre(COSTUME_CAPE, 3, "9", "t", "d")));
    EXPECT_THAT(engine::resources().missing(), ElementsAre("Data/trans.txt", "Data/data.txt"));
}

} // namespace
