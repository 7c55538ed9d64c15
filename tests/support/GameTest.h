// The fixture of the end-to-end tests: the real game in a temporary data folder, played through a
// `playtest::Driver`. A test fails if a resource is missing or an untranslated text is shown.
//
//     TEST_F(ShopTest, SellsABoost)
//     {
//         prepare({{"k_cd", "500"}});
//         startPastTutorial();
//         game.tap("SHOP");
//         EXPECT_TRUE(shows("500"));
//     }
#pragma once

#include "tools/playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

class GameTest : public testing::Test {
protected:
    static constexpr char kOk[] = "popup_btn_ok.png";
    static constexpr char kYes[] = "popup_btn_yes.png";
    static constexpr char kNo[] = "popup_btn_no.png";

    explicit GameTest(playtest::DriverOptions options = {});
    ~GameTest() override;

    // Before the start: enciphered values by their store keys. `game.setPlain` sets the others.
    void prepare(const std::map<std::string, std::string>& save);
    void skipTutorial();
    void startPastTutorial();

    // An enciphered value of the save; empty when absent.
    std::string saved(std::string_view key) const;
    std::int64_t savedNumber(std::string_view key) const;
    bool flag(std::string_view key) const; // a plain one
    bool hasUnlocked(const std::string& achievement) const;

    // The labels in view, in draw order.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;
    bool showsPart(std::string_view fragment) const;
    // The topmost label with that text. Throws when there is none.
    playtest::ShownLabel label(std::string_view text) const;

    // The buttons in view, by node name or by the file name of their picture.
    bool hasButton(std::string_view name) const;
    // The topmost. Throws when there is none.
    playtest::ShownButton button(std::string_view name) const;
    // All of them, from the top of the screen down, as the rows of a list are read.
    std::vector<playtest::ShownButton> buttons(std::string_view name) const;

    std::string scene() const;
    int backState() const;

    playtest::Driver game;

private:
    void checkTexts();

    std::set<std::string> untranslated_;
};
