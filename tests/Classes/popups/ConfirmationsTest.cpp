/*
 * Checks the questions asked before gems are spent, and the pet description popup. The fixture
 * starts with 1000 gems in k_cd, and the Offer rows run one shared test over four tabs: no and the
 * back key must cost nothing, and yes must charge the price once.
 */
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "tests/support/GameTest.h"

namespace {

class ConfirmationsTest : public GameTest {
protected:
    ConfirmationsTest()
    {
        prepare({{"k_cd", "1000"}, {"k_ab", "5000"}, {"k_ij", "1"}, {"k_rs", "1"}});
        startPastTutorial();
    }
};

// One purchase: the tab and the spot to tap, the title of its question, and what is left of 1000
// gems after yes.
struct Offer {
    std::string_view tab;
    engine::Vec2 button;
    std::string_view title;
    std::string_view gemsLeft;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its tab instead of
// dumping the bytes of the struct.
void PrintTo(const Offer& offer, std::ostream* out)
{
    *out << offer.tab;
}

class GemOfferTest : public ConfirmationsTest, public testing::WithParamInterface<Offer> {};

TEST_P(GemOfferTest, OnlyYesSpendsGems)
{
    const Offer& offer = GetParam();
    game.tap(offer.tab);

    game.tap(offer.button);
    EXPECT_EQ(backState(), HelloWorld::BACK_ASK);
    EXPECT_GT(label(offer.title).centre.y, label("本当に購入しますか？").centre.y);
    game.tap(kNo);
    game.tap(offer.button);
    game.back();
    EXPECT_FALSE(hasButton(kYes));
    EXPECT_EQ(saved("k_cd"), "1000");

    game.tap(offer.button);
    game.tap(kYes);
    EXPECT_EQ(saved("k_cd"), offer.gemsLeft);
    EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
}

INSTANTIATE_TEST_SUITE_P(Rows, GemOfferTest,
                         testing::Values(Offer{"QUEST", {540, 825}, "クエスト自動化の購入", "800"},
                                         Offer{"ARTIFACT", {630, 675}, "ゴールデンキー\n", "500"},
                                         Offer{"SHOP", {630, 375}, "コイン補給", "900"},
                                         Offer{"PET", {630, 825}, "クルル LV.1", "700"}));

TEST_F(ConfirmationsTest, YesBuysNothingOnceTheGemsAreGone)
{
    game.tap("SHOP");
    game.tap({630, 375});
    // The amount is added: 1000 - 901 = 99, one gem short of the 100 that this purchase costs. The
    // question is already open by then, so the price has to be checked again on yes.
    userInfo().setGem(-901);
    game.tap(kYes);
    EXPECT_EQ(saved("k_cd"), "99");
    EXPECT_EQ(saved("k_ab"), "5000");
    EXPECT_FALSE(hasButton(kYes));
}

TEST_F(ConfirmationsTest, APetsIconOpensItsDescription)
{
    game.tap("PET");
    for (const bool byKey : {true, false}) {
        game.tap({90, 675});
        EXPECT_EQ(backState(), HelloWorld::BACK_PET_DETAIL);
        byKey ? game.back() : game.tap("btn_x.png");
        EXPECT_FALSE(shows("ペット紹介"));
        EXPECT_EQ(backState(), HelloWorld::BACK_NONE);
    }
}

} // namespace
