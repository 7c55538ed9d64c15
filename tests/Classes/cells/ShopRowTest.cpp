// The rows that call on the phone: videos, the offer wall and the store.
#include "tests/Classes/cells/RowTest.h"

using namespace rows;
using testing::Contains;

namespace {

class ShopRowTest : public RowTest {
protected:
    // Presses the row's button and answers the dialog that the phone's service would show. The
    // waits let the dialog open, and then let its answer reach the game.
    void pressAndAnswer(const ModelCell::Cell& row, bool accepted)
    {
        press(row);
        game.wait(0.1);
        game.tap(accepted ? "STANDIN_OK" : "STANDIN_CANCEL");
        game.wait(0.3);
    }
};

TEST_F(ShopRowTest, AWatchedVideoRestsOnEveryTabAndWhileThePlayerIsAway)
{
    // The cooldown is the clock's time in seconds, so the two must be changed together: 00:15:00
    // is 900.
    const struct {
        int item;
        const char* sideButton;
        const char* clock;
        int cooldown;
    } videos[] = {{3, "REWARD_GOLD", "00:15:00", 900}, {2, "REWARD_GEM", "01:00:00", 3600}};
    open("SHOP");
    for (const auto& video : videos) {
        const ModelCell::CellShop& row = shop(video.item);
        game.tap("SHOP");
        pressAndAnswer(row, true);
        game.tap(kOk);
        // The row notices the cooldown at its next check, which may take up to a second.
        game.waitUntil([&] { return !row.upgradeButton->isEnabled(); }, 1.1);
        EXPECT_THAT(textsOf(row), Contains(video.clock));

        game.tap("QUEST");
        // Five seconds of the cooldown are left on return. After 2 more the side button must still
        // be dark, and after another 5 it must be lit.
        game.away(video.cooldown - 5);
        game.wait(2);
        EXPECT_FALSE(button(video.sideButton).enabled);
        game.wait(5);
        EXPECT_TRUE(button(video.sideButton).enabled);
        EXPECT_TRUE(row.upgradeButton->isEnabled());
        EXPECT_FALSE(row.priceLabel->isVisible());
    }
    EXPECT_EQ(gold(), 2000);
    // The gems are drawn by chance from these four amounts, while the gold is fixed.
    EXPECT_THAT(gems(), testing::AnyOf(40, 80, 120, 160));
}

TEST_F(ShopRowTest, NoVideoStartsBeforeTheRowHasShownItsCooldown)
{
    open("SHOP", {{"k_no", "500"}});
    // The press follows the opening directly, and must find the saved cooldown even if the button
    // does not show it yet.
    press(shop(3));
    EXPECT_FALSE(hasButton("STANDIN_OK"));
}

TEST_F(ShopRowTest, AnAbortedVideoPaysNothingAndStaysReady)
{
    open("SHOP");
    pressAndAnswer(shop(3), false);
    EXPECT_EQ(backState(), HelloWorld::BACK_AD_ERROR);
    game.tap(kOk);
    game.wait(1.1);
    EXPECT_EQ(gold(), 0);
    // More than a second has passed, so a cooldown begun by mistake would have darkened the button
    // by now.
    EXPECT_TRUE(shop(3).upgradeButton->isEnabled());
}

TEST_F(ShopRowTest, TheOfferWallPaysOnlyForACompletedOffer)
{
    open("SHOP");
    pressAndAnswer(shop(1), false);
    // A cancelled offer leaves no message to confirm, and the same row can be pressed again at
    // once.
    EXPECT_FALSE(hasButton(kOk));
    pressAndAnswer(shop(1), true);
    game.tap(kOk);
    EXPECT_EQ(gems(), 10);
}

TEST_F(ShopRowTest, TheGoldOnOfferIsReckonedAnewWhenTheTabOpens)
{
    open("QUEST", {{"k_ab", "10"}});
    // The offers grow with the income. A new game is offered 40000 and 400000 by the fourth and
    // fifth rows, and both double here.
    press(quest(1)); // doubles the income of 10 a second
    game.tap("SHOP");
    EXPECT_EQ(shop(3).valueLabel->text(), "コイン 4.0A を獲得");
    EXPECT_EQ(shop(4).valueLabel->text(), "コイン 80.0A を補給");
    EXPECT_EQ(shop(5).valueLabel->text(), "コイン 800.0A を補給");
}

TEST_F(ShopRowTest, AGemPackCanBeCancelledAndThenBought)
{
    open("CASH", {{"d_high_stage", "1"}});
    // The pack is found by its place in the list. The saved stage keeps the packages out, which
    // would otherwise stand first and shift it.
    const ModelCell::CellCash& pack = *live().cashCells.at(3);
    EXPECT_THAT(textsOf(pack), testing::IsSupersetOf({"ダイヤ 6300個", "2,800"}));
    pressAndAnswer(pack, false);
    EXPECT_FALSE(hasButton(kOk));
    pressAndAnswer(pack, true);
    // The gems arrive with the confirmation, not with the store's answer.
    EXPECT_EQ(gems(), 0);
    game.tap(kOk);
    EXPECT_EQ(gems(), 6300);
}

} // namespace
