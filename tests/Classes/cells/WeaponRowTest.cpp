// The weapons' own rows and the buy-all row. The first weapon's levels 2 to 5 cost 150, 200, 250
// and 300; the second's levels cost 600, 900, 1200, 1500 and 1800.
#include "tests/Classes/cells/RowTest.h"

using namespace rows;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

using WeaponRowTest = RowTest;

TEST_F(WeaponRowTest, TheNextWeaponGoesOnSaleWhenThisOneIsComplete)
{
    open("EQUIP", {{"k_ab", "100000"}, {"k_hi", "4"}});
    EXPECT_THAT(textsOf(weapon(1)), IsSupersetOf({"木の枝\nLV.4/5", "80", "+ 10", "300"}));
    EXPECT_THAT(textsOf(weapon(2)), IsSupersetOf({"イカした木刀\nLV.0/5", "150", "+ 0", "600"}));
    // The gold would cover the 600, so only the unfinished first weapon stands in the way.
    press(weapon(2));
    EXPECT_EQ(gold(), 100'000);

    press(weapon(1));
    game.wait(0.4);
    // The third weapon stays closed until the second is complete, so this press is free. The other
    // two cost 300 and 600, which leaves 99100.
    press(weapon(3));
    press(weapon(2));
    EXPECT_EQ(gold(), 99'100);
    EXPECT_EQ(saved("k_gh"), "2");
    EXPECT_EQ(saved("k_hi"), "1");
}

TEST_F(WeaponRowTest, BuyAllSellsAsManyLevelsAsTheGoldCovers)
{
    // Levels 3 and 4 cost 200 + 250 = 450. Level 5 would bring that to 750, one more than there
    // is.
    open("EQUIP", {{"k_ab", "749"}, {"k_hi", "2"}});
    EXPECT_THAT(textsOf(buyAll()), IsSupersetOf({"木の枝", "LV.2/5", "Lv.2 -> Lv.4", "450"}));
    press(buyAll());
    game.wait(0.4);
    EXPECT_EQ(gold(), 299);
    EXPECT_THAT(textsOf(weapon(1)), Contains("木の枝\nLV.4/5"));
    EXPECT_THAT(textsOf(buyAll()), IsSupersetOf({"Lv.4 -> Lv.5", "300"}));
    // The 299 left are one short of the next level.
    EXPECT_FALSE(buyAll().upgradeButton->isEnabled());
}

TEST_F(WeaponRowTest, BuyAllGoesOnFromWeaponToWeapon)
{
    // A press stops at the end of a weapon: the first takes 900 for four levels, the second 6000
    // for five, and together they use up the gold.
    open("EQUIP", {{"k_ab", "6900"}});
    press(buyAll());
    press(buyAll());
    game.wait(0.4);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(saved("k_gh"), "2");
    EXPECT_EQ(saved("k_hi"), "5");
    EXPECT_THAT(textsOf(weapon(2)), Contains("MAX"));
    EXPECT_THAT(textsOf(buyAll()), IsSupersetOf({"鉄の串", "Lv.0 -> Lv.1", "3.6A"}));
}

TEST_F(WeaponRowTest, BuyAllNeverChargesForALevelJustBought)
{
    open("EQUIP", {{"k_ab", "1000"}});
    // The first tap costs 150 and makes the buy-all row's price of 900 out of date. The second
    // must reckon anew and take 750, which leaves 100.
    for (const auto* button : {weapon(1).upgradeButton.get(), buyAll().upgradeButton.get()}) {
        game.tapWithinFrame(reach(*button)); // no frame, and so no check, comes between the two
    }
    game.frame();
    EXPECT_EQ(saved("k_hi"), "5");
    EXPECT_EQ(gold(), 100);
}

TEST_F(WeaponRowTest, TheFortiethWeaponIsAnAchievement)
{
    open("EQUIP",
         {{"k_ab", std::string(50, '9')}, {"k_de", "3000"}, {"k_gh", "38"}, {"k_hi", "5"}});
    // Weapon 38 is complete, so the first press buys the whole of 39 and the second the whole of
    // 40.
    press(buyAll());
    EXPECT_FALSE(hasUnlocked("Weapon40"));
    press(buyAll());
    EXPECT_TRUE(hasUnlocked("Weapon40"));
}

} // namespace
