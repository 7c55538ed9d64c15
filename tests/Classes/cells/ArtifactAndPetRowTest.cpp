// What the rows of artifacts and pets say, and the stories that they tell.
#include "tests/Classes/cells/RowTest.h"

using namespace rows;
using testing::IsSupersetOf;

namespace {

using ArtifactAndPetRowTest = RowTest;

TEST_F(ArtifactAndPetRowTest, EachKindOfEffectIsPutInItsOwnTerms)
{
    // The saved lists hold one level per row, while the rows count from 1: the 40 belongs to
    // artifact(2), the 3 to artifact(7) and the 6 to artifact(10). The pets have levels 2, 2, 3, 0
    // and 2.
    open("ARTIFACT", {{"k_fg", "0,40,0,0,0,0,3,0,0,6,1"}, {"k_rs", "2,2,3,0,2"}});
    EXPECT_THAT(textsOf(artifact(2)), IsSupersetOf({"会心率 45%アップ", "+ 1%", "1.0A"}));
    EXPECT_THAT(textsOf(artifact(7)),
                IsSupersetOf({"早業の指輪\nLv.3", "攻撃速度 3段階アップ", "+ 4"}));
    EXPECT_THAT(textsOf(artifact(10)), IsSupersetOf({"+ 5%", "1100"}));
    EXPECT_THAT(textsOf(artifact(11)), IsSupersetOf({"+ 5", "600"}));

    EXPECT_THAT(textsOf(pet(1)), IsSupersetOf({"クルル LV.2", "1.9秒ごとに電撃で攻撃",
                                               "ロクザネの攻撃力の200%", "+ 100%", "400"}));
    EXPECT_EQ(pet(2).valueLabel->text(), "魔法の詠唱時間 18.0秒");
    EXPECT_EQ(pet(3).valueLabel->text(), "ダメージ 8%～40%");
    // This pet's level is 0, so its row offers the purchase.
    EXPECT_THAT(textsOf(pet(4)), IsSupersetOf({"強化の持続時間 2.0秒", "すぐに購入"}));
    EXPECT_EQ(pet(5).valueLabel->text(), "転生でもらうカギの0.008%");
}

TEST_F(ArtifactAndPetRowTest, TheRingTellsItsStoryOnceAtLevel25)
{
    // From level 23 the first press reaches 24 and tells nothing; the second reaches 25 and starts
    // the story.
    open("ARTIFACT", {{"k_bc", "9999"}, {"k_fg", "23"}});
    press(artifact(1));
    EXPECT_FALSE(flag("POWER_RING"));
    press(artifact(1));
    EXPECT_TRUE(flag("POWER_RING"));
    press(artifact(1));
    EXPECT_EQ(artifact(1).level, 25) << "the comic lies over the list";

    // After a restart the ring goes from 25 to 27 in two presses. The story is not told again, or
    // its comic would block the second one.
    game.restart();
    game.tap("ARTIFACT");
    press(artifact(1));
    press(artifact(1));
    EXPECT_EQ(artifact(1).level, 27);
}

TEST_F(ArtifactAndPetRowTest, APetIsFreeOnlyAboveItsMilestone)
{
    // Floor 300 itself is not enough: the row still asks 600, which the player cannot pay, so the
    // button is off.
    open("PET", {{"k_de", "300"}});
    EXPECT_THAT(textsOf(pet(2)), IsSupersetOf({"すぐに購入", "600"}));
    EXPECT_FALSE(pet(2).upgradeButton->isEnabled());

    userInfo().setFloor(301, true); // the player has no gems, and the tab is open
    // The open tab has to pick up the new floor by itself, without being opened again.
    game.frame();
    EXPECT_THAT(textsOf(pet(2)), IsSupersetOf({"無料でもらう", "FREE"}));
    press(pet(2));
    // The second pet moves from level 0 to 1, and the gems stay at 0 because it was free.
    EXPECT_EQ(saved("k_rs"), "0,1,0,0,0");
    EXPECT_EQ(gems(), 0);
    EXPECT_NE(live().findPet(PET_HAMSTER), nullptr);
    EXPECT_TRUE(flag("CLEAR_300"));
}

TEST_F(ArtifactAndPetRowTest, TheRevivalRowAndAPetsIconOpenTheirPopups)
{
    open("ARTIFACT");
    game.tap(label("転生する").centre);
    EXPECT_EQ(backState(), HelloWorld::BACK_PRESTIGE);
    // The first popup is closed before the other tab is tapped, so the second state can only come
    // from the pet's icon.
    game.back();
    game.tap("PET");
    game.tap(reach(*pet(5).iconItem));
    EXPECT_EQ(backState(), HelloWorld::BACK_PET_DETAIL);
}

} // namespace
