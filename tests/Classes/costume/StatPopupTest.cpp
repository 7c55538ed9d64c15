#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/Wardrobe.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

class StatPopupTest : public GameTest {
protected:
    void open()
    {
        startPastTutorial();
        game.tap("STAT_MAIN");
    }

    // The value that follows a name.
    std::string figure(std::string_view name) const
    {
        const std::vector<std::string> all = texts();
        return all.at(std::ranges::find(all, name) - all.begin() + 1);
    }

    // Every refresh rolls the blows' jitter of up to 5 % anew; over a minute that evens out.
    double meanDamagePerSecond()
    {
        constexpr int kRefreshes = 20;
        double sum = 0;
        for (int refresh = 0; refresh < kRefreshes; ++refresh, game.wait(3)) {
            const std::string text = figure("攻撃力");
            EXPECT_THAT(text, testing::EndsWith("A/s"));
            sum += 1000 * std::stod(text);
        }
        return sum / kRefreshes;
    }

    static void collectPictures(const engine::Node& node, std::vector<const engine::Sprite*>& found)
    {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            sprite && sprite->texture())
            found.push_back(sprite);
        for (const auto& child : node.children())
            collectPictures(*child, found);
    }

    // The file names of the popup's pictures from one folder that are, or are not, greyed.
    static std::vector<std::string> icons(std::string_view folder, bool greyed)
    {
        std::vector<const engine::Sprite*> sprites;
        collectPictures(*HelloWorld::getInstance()->children().back(), sprites);
        std::vector<std::string> names;
        for (const engine::Sprite* sprite : sprites) {
            const std::string& path = sprite->texture()->path();
            if (path.starts_with(folder) && (sprite->color() != engine::kWhite) == greyed)
                names.push_back(path.substr(folder.size()));
        }
        return names;
    }
};

TEST_F(StatPopupTest, ANewGame)
{
    open();
    EXPECT_EQ(figure("現在の階"), "1");
    // Two blows of 50 a second, one in twenty of them worth 75, each share rounded down.
    EXPECT_THAT(figure("攻撃力"), testing::MatchesRegex("(9[4-9]|10[0-4])/s"));
    EXPECT_EQ(figure("クエスト"), "0/s");
    EXPECT_EQ(figure("撃破報酬"), "30");
    EXPECT_EQ(std::ranges::count(texts(), "Lv.0"), 11 + 5);
}

TEST_F(StatPopupTest, AnIncomeOfTenIsNotTakenForNone)
{
    prepare({{"k_ij", "1"}});
    open();
    EXPECT_EQ(figure("クエスト"), "10/s");
}

TEST_F(StatPopupTest, IncomeAndKillGoldFollowTheQuestsAndArtifacts)
{
    // Quests 1 and 3 pay 20 a second and 2,100 in five; the eagle doubles both: 40 + 840.
    // A kill pays a tenth of that and of the base of 10, which the crystal triples.
    prepare({{"k_ij", "3,0,1"}, {"k_fg", "0,0,0,10,0,0,0,20"}});
    open();
    EXPECT_EQ(figure("クエスト"), "880/s");
    EXPECT_EQ(figure("撃破報酬"), "267");
}

// The fifth weapon strikes for 4,050, which the ring's 150 % makes 10,125. Half the blows are
// critical at +150 %, so the mean is 17,719. At speed 5 the hero strikes every 0.3 s, and the chick
// every 1.5 s, at level 3 for three times as much.
const std::map<std::string, std::string> kFighter = {
    {"k_de", "400"}, {"k_gh", "5"}, {"k_fg", "10,45,4,0,0,0,5"}};

TEST_F(StatPopupTest, DamagePerSecondOfTheHeroAlone)
{
    prepare(kFighter);
    open();
    userInfo().setPet(PET_CHICK, true, false); // too late for this opening
    userInfo().setPetLevel(PET_CHICK, 3, false);
    EXPECT_NEAR(meanDamagePerSecond(), 17'719 * 3.33, 1000);
}

TEST_F(StatPopupTest, DamagePerSecondWithTheChick)
{
    prepare(kFighter);
    prepare({{"k_rs", "3"}});
    open();
    EXPECT_NEAR(meanDamagePerSecond(), 17'719 * (3.33 + 3 * 0.66), 1000);
}

TEST_F(StatPopupTest, TheBattleGoesOnBehindAndShowsEveryThreeSeconds)
{
    prepare({{"k_de", "7"}, {"k_ef", "5"}, {"k_gh", "10"}});
    open();
    EXPECT_EQ(Model::Hero::getInstance(), HelloWorld::getInstance()->hero.get());
    game.wait(2.8);
    EXPECT_EQ(saved("k_de"), "8");
    EXPECT_EQ(figure("現在の階"), "7");
    game.wait(0.3);
    EXPECT_EQ(figure("現在の階"), "8");
}

TEST_F(StatPopupTest, BoxesShowLevelsAndGreyWhatIsNotOwned)
{
    prepare(
        {{"k_fg", "12345,45,3,4,5,6,7,8,9,0,11"},
         {"k_rs", "20,0,13,14,15"},
         {"k_opq", ownedCostumes({Costume::AttackPerGoldDigit, Costume::AttackBoostFromVideos})}});
    open();
    std::vector<std::string> levels = texts();
    std::erase_if(levels, [](const std::string& text) { return !text.starts_with("Lv."); });
    ASSERT_GE(levels.size(), 16);
    EXPECT_THAT(std::vector(levels.end() - 16, levels.end()),
                ElementsAre("Lv.9", "Lv.0", "Lv.11", "Lv.12.3A", "Lv.3", "Lv.4", "Lv.8", "Lv.MAX",
                            "Lv.7", "Lv.6", "Lv.5", "Lv.MAX", "Lv.0", "Lv.13", "Lv.14", "Lv.15"));

    EXPECT_THAT(icons("Assets/artifact/", true), ElementsAre("artifact_10.png"));
    EXPECT_THAT(icons("Assets/pet_icon/", true), ElementsAre("peticon_02.png"));
    EXPECT_THAT(icons("Assets/costume/equip/", false),
                ElementsAre("head_01.png", "head_12.png", "body_01.png", "cape_01.png",
                            "hand_01.png", "foot_01.png", "jewel_01.png", "jewel_05.png"));
    EXPECT_EQ(icons("Assets/costume/equip/", true).size(), 65 - 8);
}

TEST_F(StatPopupTest, OnlyItsButtonClosesItAndLeadsBackToWhereItWasOpened)
{
    open();
    game.back();
    game.tap("MENU");
    EXPECT_EQ(backState(), 20);
    game.tap("btn_x.png");
    EXPECT_EQ(backState(), 0);

    game.tap("MENU");
    game.tap("STAT");
    game.back();
    EXPECT_EQ(backState(), 19);
    game.tap("btn_x.png");
    EXPECT_EQ(backState(), 2);
    EXPECT_FALSE(shows("撃破報酬"));
    EXPECT_TRUE(hasButton("STAT"));
}

} // namespace
