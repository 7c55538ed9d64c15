// Holds "Data/trans.txt" against the game's sources.
#include "tests/Classes/rules/RulesTest.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using TranslationsTest = RulesTest;

// Korean that is shown as it stands, or not at all.
const std::set<std::string> kUntranslated = {"안에서 넣는다", "노프라블럼", "지하감옥",
                                             "무시무시한 마왕이 갇혀있대요."};
// Latin keys may reach the table through a variable, where the scan can't tell them from names.
const std::set<std::string> kLatinKeys = {"AUTO", "MENU", "COMICS", "VIP"};

bool hasHangul(std::string_view text)
{
    // In UTF-8 the syllables begin with one of these bytes, and no Japanese character does.
    return text.find_first_of("\xEA\xEB\xEC\xED") != std::string_view::npos;
}

// Every string literal with Hangul in it, and every one that is passed to `Trans`.
std::set<std::string> keysIn(const std::string& source)
{
    static const std::regex kToken(R"re(//.*|/\*[^]*?\*/|'(?:\\.|[^'\\])'|)re"
                                   R"re((Trans\(\s*)?((?:"(?:\\.|[^"\\\n])*"\s*)+))re");
    static const std::regex kPiece(R"re("((?:\\.|[^"\\])*)"\s*)re");
    static const std::regex kLineBreak(R"(\\n)");

    std::set<std::string> keys;
    for (std::sregex_iterator token(source.begin(), source.end(), kToken), end; token != end;
         ++token) {
        const std::string joined = std::regex_replace(token->str(2), kPiece, "$1");
        if ((*token)[1].matched || hasHangul(joined))
            keys.insert(std::regex_replace(joined, kLineBreak, "\n"));
    }
    return keys;
}

std::vector<std::string> directivesOf(const std::string& text)
{
    static const std::regex kDirective(R"(%[0-9.]*l*[dfs%])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kDirective), {}};
}

TEST_F(TranslationsTest, TheScanFindsKeysAndOnlyKeys)
{
    EXPECT_THAT(keysIn(R"(f('"', 1'000, "NAME", "日本", Trans("VIP")); // "주석"
                          g("첫째\n"
                            "둘째", "셋째");)"),
                testing::UnorderedElementsAre("VIP", "첫째\n둘째", "셋째"));
}

TEST_F(TranslationsTest, EveryKeyInTheCodeHasAnEntry)
{
    const auto table = DataFiles::readTranslations();
    std::set<std::string> keys = kLatinKeys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CLASSES_DIR)) {
        if (file.is_regular_file()) {
            std::ifstream stream(file.path());
            keys.merge(keysIn({std::istreambuf_iterator<char>(stream), {}}));
        }
    }
    ASSERT_TRUE(keys.contains("쥐 잡기")) << "the scan missed the sources";
    for (const std::string& key : keys)
        EXPECT_TRUE(table.contains(key) || kUntranslated.contains(key)) << key;
}

TEST_F(TranslationsTest, EveryEntryIsJapaneseWithTheDirectivesOfItsKey)
{
    for (const auto& entry : DataFiles::readTranslations()) {
        const auto& [korean, japanese] = entry.second;
        EXPECT_EQ(directivesOf(japanese), directivesOf(korean)) << korean;
        EXPECT_FALSE(japanese.empty() || hasHangul(japanese)) << korean;
    }
}

TEST_F(TranslationsTest, TheLanguageCodePicksTheText)
{
    for (const auto& [code, text] : {std::pair{"ko", "환생"}, {"en", ""}, {"ja", "転生"}}) {
        Language::SetLanguageCode(code);
        EXPECT_EQ(Language::Trans("환생"), text);
        EXPECT_EQ(Language::Trans(""), "NONE_TEXT");
    }
}

} // namespace
