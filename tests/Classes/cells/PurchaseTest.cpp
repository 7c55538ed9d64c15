// What every row that sells has in common: its price, holding its button, and its last level.
#include "tests/Classes/cells/RowTest.h"

using namespace rows;
using testing::Contains;
using testing::StartsWith;

namespace {

// One thing on sale, as SaleTest needs it: how to get there, what it costs, and which saved entry
// proves the purchase.
struct Sale {
    std::string name;
    std::string tab;
    RowTest::Save save;
    // A function rather than a reference, because the table is made before any scene exists, and
    // each test starts a scene of its own.
    std::function<Button&()> button;
    E_GOODS currency;
    int price;
    std::string key;   // of what is bought
    std::string value; // how that begins afterwards
};

// GoogleTest finds this by the argument's type and also names the tests with it, so each name must
// be unique and made of letters, digits and underscores.
void PrintTo(const Sale& sale, std::ostream* out)
{
    *out << sale.name;
}

template <class Row>
std::function<Button&()> buttonOf(Row& (*row)(int), int id)
{
    // The row is looked up at every call, so the result stays right after a new start. The return
    // type is written out because the lambda would otherwise return a copy.
    return [row, id]() -> Button& { return *row(id).upgradeButton; };
}

std::vector<Sale> sales()
{
    const auto buyAllButton = []() -> Button& { return *buyAll().upgradeButton; };
    const auto autoForGold = []() -> Button& { return *autoQuest().upgradeButton; };
    const auto autoForGems = []() -> Button& { return *autoQuest().gemButton; };
    const RowTest::Save firstQuest{{"k_ij", "1"}};
    // The sixth artifact at level 10 takes a tenth off: 1100 becomes 990, and 150 becomes 135.
    // With the costume as well, the 150 comes down to 95.
    const RowTest::Save tenOff{{"k_ij", "1,1"}, {"k_fg", "0,0,0,0,0,10"}};
    RowTest::Save bothOff = tenOff;
    bothOff["k_opq"] = ownedCostumes({Costume::CheaperWeapons});
    // Where a list is compared, its beginning ends in a comma, so that "0,1," cannot match a level
    // such as 10.
    return {
        {"Quest", "QUEST", {}, buttonOf(quest, 2), GOODS_GOLD, 130, "k_ij", "0,1,"},
        {"QuestDiscounted", "QUEST", tenOff, buttonOf(quest, 2), GOODS_GOLD, 131, "k_ij", "1,2,"},
        {"AutoForGold", "QUEST", firstQuest, autoForGold, GOODS_GOLD, 1100, "k_jk", "1"},
        {"AutoDiscounted", "QUEST", tenOff, autoForGold, GOODS_GOLD, 990, "k_jk", "1"},
        {"AutoForGems", "QUEST", tenOff, autoForGems, GOODS_GEM, 200, "k_jk", "1"},
        {"Weapon", "EQUIP", {}, buttonOf(weapon, 1), GOODS_GOLD, 150, "k_hi", "2"},
        {"WeaponDiscounted", "EQUIP", tenOff, buttonOf(weapon, 1), GOODS_GOLD, 135, "k_hi", "2"},
        {"WeaponDiscountedTwice", "EQUIP", bothOff, buttonOf(weapon, 1), GOODS_GOLD, 95, "k_hi",
         "2"},
        {"NextWeapon", "EQUIP", {{"k_hi", "5"}}, buttonOf(weapon, 2), GOODS_GOLD, 600, "k_gh", "2"},
        {"BuyAll", "EQUIP", bothOff, buyAllButton, GOODS_GOLD, 95, "k_hi", "2"},
        {"KeyArtifact", "ARTIFACT", {}, buttonOf(artifact, 2), GOODS_KEY, 50, "k_fg", "0,1,"},
        {"GemArtifact",
         "ARTIFACT",
         {},
         buttonOf(artifact, 9),
         GOODS_GEM,
         500,
         "k_fg",
         "0,0,0,0,0,0,0,0,1,"},
        {"Pet", "PET", {}, buttonOf(pet, 2), GOODS_GEM, 600, "k_rs", "0,1,"},
        {"Gold", "SHOP", {}, buttonOf(shop, 4), GOODS_GEM, 100, "k_ab", "40000"},
        {"MuchGold", "SHOP", {}, buttonOf(shop, 5), GOODS_GEM, 500, "k_ab", "400000"},
        {"MoveBoost", "SHOP", {}, buttonOf(shop, 6), GOODS_GEM, 200, "k_pq", "1800"},
        {"CoinBoost", "SHOP", {}, buttonOf(shop, 7), GOODS_GEM, 100, "k_mn", "1800"},
        {"AttackBoost", "SHOP", {}, buttonOf(shop, 8), GOODS_GEM, 100, "k_lm", "1800"},
    };
}

class SaleTest : public RowTest, public testing::WithParamInterface<Sale> {};

TEST_P(SaleTest, TakesExactlyItsPriceAndRefusesOneLess)
{
    Sale sale = GetParam();
    // The array follows the order of the enumerators from GOODS_GOLD on, so gold, keys and gems
    // must stay consecutive and in that order.
    const std::string purse = std::array{"k_ab", "k_bc", "k_cd"}[sale.currency - GOODS_GOLD];
    const auto give = [&](int amount) {
        // Gold is handled as text and has its own setter; keys and gems are plain counts.
        sale.currency == GOODS_GOLD ? userInfo().setGold(std::to_string(amount), true)
                                    : addCount(sale.currency, amount);
    };
    // Tells whether a question came first.
    const auto buy = [&] {
        game.tap(reach(sale.button()));
        const bool asked = hasButton(kYes);
        if (asked)
            game.tap(kYes);
        return asked;
    };
    // This replaces whatever the sale's own save holds for that purse, so the player owns the
    // price and nothing more.
    sale.save[purse] = std::to_string(sale.price);
    open(sale.tab, sale.save);
    ASSERT_TRUE(sale.button().isEnabled());

    // The button was lit for the full price and follows the purse only at its next check. Within
    // that gap the purchase itself has to refuse.
    give(-1); // the button is still lit
    buy();
    EXPECT_EQ(savedNumber(purse), sale.price - 1);
    EXPECT_THAT(saved(sale.key), testing::Not(StartsWith(sale.value)));
    // Long enough for the row's next check, which turns the button off.
    game.wait(1.1);
    EXPECT_FALSE(sale.button().isEnabled());

    give(1);
    game.wait(1.1);
    // A purchase with gems is confirmed first, while gold and keys are spent at once.
    EXPECT_EQ(buy(), sale.currency == GOODS_GEM);
    EXPECT_EQ(savedNumber(purse), 0);
    EXPECT_THAT(saved(sale.key), StartsWith(sale.value));
}

INSTANTIATE_TEST_SUITE_P(Rows, SaleTest, testing::ValuesIn(sales()),
                         testing::PrintToStringParamName());

using PurchaseTest = RowTest;

TEST_F(PurchaseTest, AHeldButtonBuysEverFasterAndOnceMoreOnRelease)
{
    open("QUEST", {{"k_ab", "1000000000"}});
    const engine::Vec2 point = reach(*quest(1).upgradeButton);
    game.fingerDown(point);
    game.wait(0.45);
    // Neither the touch itself nor the first 0.45 s buys anything.
    EXPECT_EQ(quest(1).level, 0);
    // That makes 1.55 s in all, and three purchases. The gaps between them shrink from 0.45 to 0.4
    // s.
    game.wait(1.1); // repeats at 0.5, 0.95 and 1.35 s
    EXPECT_EQ(quest(1).level, 3);
    game.wait(1.5);
    const int level = quest(1).level;
    EXPECT_GT(level, 10);
    // After some three seconds the hold has reached its full speed of one purchase a frame.
    game.frame();
    EXPECT_EQ(quest(1).level, level + 1);
    game.fingerUp(point);
    game.frame();
    // One of the two levels came with the frame before, the other with the release.
    EXPECT_EQ(quest(1).level, level + 2);

    game.hold(point, 0.7); // slow again
    // The repeat at 0.5 s and the release make two. Had the speed outlasted the first hold, there
    // would be many more.
    EXPECT_EQ(quest(1).level, level + 4);
}

TEST_F(PurchaseTest, AHeldButtonLooksReleasedAtTheNextCheckAndGoesOnBuying)
{
    // The rows are given as functions because the array is made before open() has built them.
    const std::pair<std::string, std::function<ModelCell::Cell&()>> heldRows[] = {
        {"QUEST", []() -> ModelCell::Cell& { return quest(1); }},
        {"ARTIFACT", []() -> ModelCell::Cell& { return artifact(1); }},
    };
    open("QUEST", {{"k_ab", "1000000000"}, {"k_bc", "1000000"}});
    for (const auto& [tab, row] : heldRows) {
        SCOPED_TRACE(tab);
        game.tap(tab);
        const Button& button = *row().upgradeButton;
        const int level = row().level;
        const engine::Vec2 point = reach(button);
        game.fingerDown(point);
        EXPECT_TRUE(button.getSelectedImage()->isVisible());
        game.wait(0.25);
        // The button still counts as selected, though it shows its normal image again; buying has
        // to go by the touch and not by the picture.
        EXPECT_TRUE(button.isSelected());
        EXPECT_TRUE(button.getNormalImage()->isVisible());
        EXPECT_FALSE(button.getSelectedImage()->isVisible());
        game.wait(1.2); // repeats at 0.5, 0.95 and 1.35 s
        EXPECT_EQ(row().level, level + 3);
        game.fingerUp(point);
        game.frame();
        EXPECT_EQ(row().level, level + 4);
    }
}

TEST_F(PurchaseTest, AHoldStopsAtTheLastLevelOrTheLastKey)
{
    // The seventh artifact is two levels from its last. They cost 5250, which leaves 145 of the
    // 5395 keys, though the hold lasts long enough for more purchases.
    open("ARTIFACT", {{"k_bc", "5395"}, {"k_fg", "0,0,0,0,0,0,8"}});
    game.hold(reach(*artifact(7).upgradeButton), 2); // 2500 + 2750
    EXPECT_THAT(textsOf(artifact(7)), Contains("MAX"));
    EXPECT_EQ(keys(), 145);
    game.hold(reach(*artifact(1).upgradeButton), 3); // 20 + 30 + 40 + 50
    // Four levels cost 140 of the 145 keys, and the 5 left over buy nothing more, so the hold runs
    // dry before the finger lifts.
    EXPECT_EQ(keys(), 5);
    EXPECT_EQ(saved("k_fg"), "4,0,0,0,0,0,10,0,0,0,0");
}

TEST_F(PurchaseTest, HoldingAGemArtifactOnlyAsks)
{
    open("ARTIFACT", {{"k_cd", "5000"}});
    // The gems would pay for ten levels at 500, so only the question keeps the repeats from
    // spending them.
    game.hold(reach(*artifact(9).upgradeButton), 1.5);
    EXPECT_EQ(backState(), HelloWorld::BACK_ASK);
    EXPECT_EQ(gems(), 5000);
}

TEST_F(PurchaseTest, AFinishedRowSaysMaxAndSellsNoMore)
{
    // Every row tested here stands one level before its last, with purses that cover any price.
    open("QUEST", {{"k_ab", std::string(90, '9')},
                   {"k_bc", "99999"},
                   {"k_cd", "99999"},
                   {"k_de", "3000"},
                   {"k_ij", "899"},
                   {"k_gh", "53"},
                   {"k_hi", "4"},
                   {"k_fg", "0,44,0,0,0,0,0,0,0,19"},
                   {"k_rs", "19"}});
    // The addresses are taken after open(), since the rows belong to the scene that it starts.
    const std::pair<std::string, const ModelCell::Cell*> lastLevels[] = {
        {"QUEST", &quest(1)},
        {"EQUIP", &weapon(53)},
        {"ARTIFACT", &artifact(2)},
        {"ARTIFACT", &artifact(10)},
        {"PET", &pet(1)}};
    for (const auto& [tab, row] : lastLevels) {
        SCOPED_TRACE(row->titleLabel->text());
        game.tap(tab);
        const int level = row->level;
        press(*row);
        // Only the rows that cost gems ask, here the tenth artifact and the pet.
        if (hasButton(kYes))
            game.tap(kYes);
        EXPECT_EQ(row->priceLabel->text(), "MAX");
        // The second press comes before the button is sure to have gone dark, and must not add a
        // level either.
        press(*row);
        game.wait(0.4);
        EXPECT_FALSE(row->upgradeButton->isEnabled());
        EXPECT_EQ(row->level, level + 1);
    }
    // Weapon 53 is the last, so completing it leaves the buy-all row with nothing to sell.
    EXPECT_EQ(buyAll().priceLabel->text(), "MAX");
    EXPECT_FALSE(buyAll().upgradeButton->isEnabled());
}

TEST_F(PurchaseTest, TheDiscountArtifactRepricesQuestsAndWeaponsAtOnce)
{
    // The 275 keys take the sixth artifact from level 9 to 10, and so the discount to a full
    // tenth.
    open("ARTIFACT", {{"k_bc", "275"}, {"k_fg", "0,0,0,0,0,9"}});
    press(artifact(6));
    // These rows are on closed tabs and are read straight after the purchase, without waiting for
    // a check: 130 becomes 117, 600 becomes 540 and 150 becomes 135.
    EXPECT_EQ(quest(2).priceLabel->text(), "117");
    EXPECT_EQ(autoQuest().priceLabel->text(), "990");
    EXPECT_EQ(weapon(2).priceLabel->text(), "540");
    EXPECT_EQ(buyAll().priceLabel->text(), "135");
}

} // namespace
