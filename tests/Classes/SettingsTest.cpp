/*
 * Checks the lenient reading of JSON and the strict loading of settings from it. The JSON
 * accessors answer with nothing when a member is missing or of another type. The settings loader
 * instead names the first thing it cannot accept and leaves the settings untouched.
 */
#include "Classes/Settings.h"

#include "Classes/Json.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Optional;

namespace {

TEST(Json, WhatIsMissingOrOfAnotherTypeReadsAsNothing)
{
    const auto document = json::parse(R"({"text": "a\u0000b", "big": 5000000000, "list": [1, 2]})");
    // The length of 3 is given because the decoded text contains a zero byte, at which a plain
    // literal would end.
    EXPECT_EQ(json::text(document, "text"), std::string("a\0b", 3));
    EXPECT_EQ(json::integer64(document, "big"), 5'000'000'000);
    EXPECT_EQ(json::elements(document, "list").size(), 2U);

    // 5000000000 does not fit 32 bits, so the narrower reader gives nothing and not a cut number.
    EXPECT_FALSE(json::integer(document, "big"));
    EXPECT_FALSE(json::boolean(document, "text"));
    EXPECT_FALSE(json::text(json::member(document, "list"), "text"));
    EXPECT_TRUE(json::elements(document, "text").empty());
}

TEST(Json, BrokenOrBottomlessTextIsNull)
{
    // A million open brackets test the depth limit: a parser that called itself for each would run
    // out of stack.
    for (const std::string& text : {std::string(), std::string(R"({"a": 1} x)"),
                                    std::string(R"({"a": 1,)"), std::string(1'000'000, '[')})
        EXPECT_TRUE(json::parse(text).IsNull());
}

TEST(Settings, AFileChangesOnlyWhatItNames)
{
    Settings settings;
    EXPECT_EQ(settings.load(R"({"gameServer": "https://game.test",
                                "achievements": {"Floor300": "a300"},
                                "leaderboards": {"TotalFloors": "total"}})"),
              std::nullopt);
    EXPECT_EQ(settings.gameServer, "https://game.test");
    EXPECT_EQ(settings.inAppServer, "");
    EXPECT_EQ(settings.idOf(Achievement::Floor300), "a300");
    // An id that the file does not name falls back to the enumerator's own name.
    EXPECT_EQ(settings.idOf(Achievement::Floor500), "Floor500");
    EXPECT_EQ(settings.idOf(Leaderboard::TotalFloors), "total");
}

TEST(Settings, AFaultyFileIsNamedAndChangesNothing)
{
    const std::pair<std::string, const char*> cases[] = {
        {R"("gameServr": "x")", R"("gameServr" is unknown)"},
        {R"("packageId": 5)", R"("packageId" must be a text)"},
        {R"("cipherKey": "short")", R"("cipherKey" must have 32 characters)"},
        {R"("achievements": [])", R"("achievements" must be an object)"},
        {R"("leaderboards": {"Floor300": "x"})", R"("Floor300" is unknown)"},
        {"oops", "one JSON object"},
    };
    for (const auto& [member, complaint] : cases) {
        Settings settings;
        EXPECT_THAT(settings.load(R"({"gameServer": "x", )" + member + "}"),
                    Optional(HasSubstr(complaint)));
        // The valid gameServer comes before the faulty member, so an empty value here proves that
        // nothing is applied until the whole file has passed.
        EXPECT_EQ(settings.gameServer, "");
    }
}

} // namespace
