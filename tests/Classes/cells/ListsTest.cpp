// The six lists as wholes: their layout, where they open, and what a touch may reach.
#include "Classes/cells/CellRank.h"
#include "Classes/cells/EntranceCell.h"
#include "tests/Classes/cells/RowTest.h"

#include <algorithm>

using namespace engine;
using namespace rows;
using ModelCell::Cell;
using testing::ElementsAre;

namespace {

// The open tab's rows, in view or not.
void collectRows(const Node& node, std::vector<const Cell*>& found)
{
    // An invisible child is skipped with all beneath it, which leaves out the rows of closed tabs.
    // A row that is found is not searched further, so no row may hold another.
    for (const auto& child : node.children()) {
        if (!child->isVisible())
            continue;
        if (const auto* row = dynamic_cast<const Cell*>(child.get()))
            found.push_back(row);
        else
            collectRows(*child, found);
    }
}

// In a box, the rows' texts keep to the corner that the box is anchored by.
Rect extentOf(const Label& label)
{
    const Size text = label.textSize();
    // The anchor's point in the box, less the same point of the text alone, gives the text's lower
    // left corner. With a box 200 wide, a text 80 wide and the anchor at the middle, that is 100 -
    // 40 = 60.
    const Vec2 corner = label.pointAt(label.anchor()) - text.at(label.anchor());
    // The label's own horizontal scale serves for both sides, and no parent's scale is counted, so
    // the result holds for evenly scaled labels under unscaled parents.
    return {label.toWorld(corner), text * label.scale().x};
}

// The buttons, badges and gauges on a row's bar.
std::vector<const Node*> furnitureOf(const Cell& row)
{
    std::vector<const Node*> furniture;
    // Only direct children are looked at. The menu can itself be a child of the background, and is
    // left out there because its box would cover the texts beside its buttons.
    for (const Node* holder : std::array<const Node*, 2>{row.menu.get(), row.background.get()}) {
        for (const auto& child : holder->children()) {
            if (child != row.menu && !dynamic_cast<const Label*>(child.get()))
                furniture.push_back(child.get());
        }
    }
    return furniture;
}

void expectTidy(const Cell& row)
{
    SCOPED_TRACE(row.titleLabel->text());
    const auto labels = labelsOf(row);
    for (const Label* label : labels) {
        const Rect text = extentOf(*label);
        const Rect room = label->parent()->worldBounds();
        // Two opposite corners are enough, since a rectangle that holds both holds the whole text.
        EXPECT_TRUE(room.contains(text.origin) && room.contains({text.right(), text.top()}))
            << label->text() << " leaves its place";
        for (const Label* other : labels) {
            EXPECT_FALSE(other != label && text.overlaps(extentOf(*other)))
                << label->text() << " overlaps " << other->text();
        }
        for (const Node* piece : furnitureOf(row)) {
            // A text may lie on the piece that is its own parent, such as a price on its button,
            // but on no other.
            EXPECT_FALSE(piece != label->parent() && text.overlaps(piece->worldBounds()))
                << label->text() << " runs into a picture";
        }
    }
}

class ListsTest : public RowTest {
protected:
    void expectEveryTabTidy()
    {
        std::size_t seen = 0;
        for (const char* tab : {"QUEST", "EQUIP", "ARTIFACT", "SHOP", "CASH", "PET"}) {
            game.tap(tab);
            game.wait(0.3);
            std::vector<const Cell*> shown;
            collectRows(live(), shown);
            for (const Cell* row : shown)
                expectTidy(*row);
            seen += shown.size();
        }
        // Without the total, a tab that listed no rows would pass unnoticed, because the loop
        // above would have nothing to check.
        EXPECT_EQ(seen, 113);
    }

    static bool standsUnder(const Cell& row, const Cell& above)
    {
        // Only heights are compared, and half a unit is allowed for rounding.
        return std::abs(row.worldBounds().top() - above.worldBounds().bottom()) < 0.5f;
    }

    // The titles of the gem store's first two rows, after opening it anew.
    std::vector<std::string> topOfStore()
    {
        game.tap("CASH");
        const auto& shown = live().cashCells;
        // Rows are read by their place in cashCells, so this first proves that their order there
        // is also their order on the screen.
        EXPECT_TRUE(standsUnder(*shown[1], *shown[0]) && standsUnder(*shown[2], *shown[1]));
        // The auto-quest row is fixed at the head of another tab, which makes it the measure of
        // where a list begins.
        EXPECT_EQ(shown[0]->worldBounds().top(), autoQuest().worldBounds().top());
        return {shown[0]->titleLabel->text(), shown[1]->titleLabel->text()};
    }
};

TEST_F(ListsTest, NoTextOverlapsOrLeavesItsRowInANewGame)
{
    open("QUEST");
    expectEveryTabTidy();
}

TEST_F(ListsTest, NoTextOverlapsOrLeavesItsRowInALateGame)
{
    // Long numbers are what strain the layout: gold of 86 digits, and all 25 quests one level
    // short of the last, which is 900.
    open("QUEST", {{"k_ab", std::string(86, '9')},
                   {"k_de", "3000"},
                   {"d_high_stage", "3000"},
                   {"k_ij", listOf(std::vector(25, 899))},
                   {"k_jk", "11"},
                   {"k_gh", "48"},
                   {"k_hi", "2"},
                   {"k_fg", "99998,44,999999,99998,0,0,9,999999,49,19,19"},
                   {"k_rs", "19,15,13,0,15"},
                   {"k_mn", "999"},
                   {"k_mno", "3600"}});
    // Proves that the save took effect, for with short prices the check below would show little.
    EXPECT_GE(quest(25).upgradeMoney.size(), 86);
    expectEveryTabTidy();
}

TEST_F(ListsTest, ATapOnAFixedRowOrTheBattleNeverReachesARowScrolledBeneath)
{
    open("QUEST", {{"k_ab", "1000"}, {"k_ij", "0,1"}});
    const auto tapHidden = [this](const Node& part, const Cell& fixedRow) {
        const float fixedY = fixedRow.worldBounds().centre().y;
        // The first height puts the hidden part right beneath the fixed row, the second 150
        // higher, beneath the battle.
        for (const float y : {fixedY, fixedY + 150}) {
            const Vec2 point = reach(part, y);
            // If the list could not scroll that far, the tap would miss the part and prove
            // nothing.
            ASSERT_NEAR(point.y, y, 0.5f);
            game.tap(point);
        }
    };
    // A disabled button would ignore the tap even if it got through, so it has to be lit for the
    // test to mean anything.
    ASSERT_TRUE(quest(1).upgradeButton->isEnabled());
    tapHidden(*quest(1).upgradeButton, autoQuest());
    // The second quest is owned but idle, so a tap that reached its icon would start a run.
    tapHidden(*quest(2).iconItem, autoQuest());
    EXPECT_FALSE(quest(2).isRunning);

    game.tap("EQUIP");
    // The schedule has to stop first, or the row's next check could light the button again.
    buyAll().stopSchedule(); // a lit button would take the tap for itself
    buyAll().upgradeButton->setEnabled(false);
    ASSERT_TRUE(weapon(1).upgradeButton->isEnabled());
    tapHidden(*weapon(1).upgradeButton, buyAll());
    // One look at the end covers both tabs, since a purchase on either would have lowered the
    // gold.
    EXPECT_EQ(gold(), 1000);
}

TEST_F(ListsTest, QuestsAndWeaponsOpenAtThePlayersRow)
{
    const struct {
        int quest, topQuest, weapon, topWeapon;
    } cases[] = {{5, 5, 7, 7}, {25, 22, 53, 50}};
    for (const auto& each : cases) {
        game.close();
        open("QUEST", {{"k_de", "3000"},
                       {"k_ij", listOf(std::vector(each.quest, 1))},
                       {"k_gh", std::to_string(each.weapon)}});
        EXPECT_TRUE(standsUnder(quest(each.topQuest), autoQuest()));
        game.tap("EQUIP");
        EXPECT_TRUE(standsUnder(weapon(each.topWeapon), buyAll()));
    }
}

TEST_F(ListsTest, AfterBuyingAllTheWeaponsListShowsTheCurrentRowAtTheTopUpToRow51)
{
    // After a purchase the limit is row 51, one further than the row 50 at which the tab opens for
    // weapon 53. The cases lie on both sides of that limit.
    const struct {
        int weapon, topWeapon;
    } cases[] = {{7, 7}, {50, 50}, {51, 51}, {53, 51}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.weapon);
        game.close();
        open(
            "EQUIP",
            {{"k_ab", std::string(60, '9')}, {"k_gh", std::to_string(each.weapon)}, {"k_hi", "1"}});
        press(buyAll());
        game.wait(0.5);
        // One press has to complete the weapon, from level 1 to 5, without going on to the next;
        // otherwise the current row would be another one.
        ASSERT_EQ(saved("k_gh") + "/" + saved("k_hi"), std::to_string(each.weapon) + "/5");
        // Row 1 belongs to position 0, so row 51 on top means 50 row heights.
        EXPECT_FLOAT_EQ(listAround(weapon(1))->scrollPosition(),
                        static_cast<float>(each.topWeapon - 1) * ModelCell::kRowHeight);
        EXPECT_TRUE(standsUnder(weapon(each.topWeapon), buyAll()));
    }
}

TEST_F(ListsTest, TheArtifactsForRevivalsComeFirst)
{
    open("ARTIFACT");
    const int order[] = {9, 10, 11, 1, 2, 4, 5, 3, 7, 6, 8};
    // Each row is compared with the one before it, hence the start at 1.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_TRUE(standsUnder(artifact(order[i]), artifact(order[i - 1]))) << order[i];
}

TEST_F(ListsTest, APackageIsListedFromItsFloorUntilItIsBought)
{
    open("QUEST");
    // With no highest stage saved, both packages are listed. Once there is one, 19 lists neither,
    // 249 the first alone, and 250 both, with the second on top.
    EXPECT_THAT(topOfStore(), ElementsAre("初心者パック", "中級者パック"))
        << "before the first climb";
    game.set("d_high_stage", "19");
    EXPECT_THAT(topOfStore(), ElementsAre("ダイヤひとつかみ", "ダイヤの小包"));
    game.set("d_high_stage", "249");
    EXPECT_THAT(topOfStore(), ElementsAre("初心者パック", "ダイヤひとつかみ"));
    game.set("d_high_stage", "250");
    EXPECT_THAT(topOfStore(), ElementsAre("中級者パック", "初心者パック"));
    // The saved 5 marks the beginners' package as bought, so the gem pack moves up into its place.
    game.setPlain("package", 5);
    EXPECT_THAT(topOfStore(), ElementsAre("中級者パック", "ダイヤひとつかみ"));
    // topOfStore() reads two rows only, so this makes sure that the package has not merely moved
    // further down.
    EXPECT_FALSE(shows("初心者パック"));

    press(*live().cashCells[0]);
    EXPECT_EQ(backState(), HelloWorld::BACK_PACKAGE);
}

int badgesUnder(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // A sprite may have no texture, so that is tested before its path is read. The chain yields 1
    // or 0 for the node itself, and the children add theirs.
    int count = sprite && sprite->isShown() && sprite->texture() &&
                sprite->texture()->path().ends_with("icon_new.png");
    for (const auto& child : node.children())
        count += badgesUnder(*child);
    return count;
}

TEST_F(ListsTest, NoBadgeIsLeftBehindByTheLastQuestOrWeapon)
{
    open("QUEST",
         {{"k_ab", std::string(60, '9')}, {"k_de", "3000"}, {"k_gh", "52"}, {"k_hi", "5"}});
    game.wait(1);
    // The whole scene is counted, not just the open tab. Buying the last quest and the last weapon
    // has to clear both badges, as nothing is left to announce.
    EXPECT_EQ(badgesUnder(live()), 2);
    press(quest(25));
    game.tap("EQUIP");
    press(buyAll());
    game.wait(1.1);
    EXPECT_EQ(badgesUnder(live()), 0);
}

// No list shows these, so nothing else would notice a missing picture.
TEST_F(ListsTest, TheDungeonsRowsCanBeBuilt)
{
    open("QUEST");
    const auto entrance = make<ModelCell::CellDunGeon>();
    // With no callback set, the call must simply do nothing.
    entrance->onUpgrade(); // leads nowhere yet
    bool entered = false;
    entrance->enterCallback = [&entered] { entered = true; };
    entrance->onUpgrade();
    EXPECT_TRUE(entered);
    // Both kinds of row are built, for the player and for others, and neither may show a text
    // before it is filled.
    for (const bool mine : {true, false})
        EXPECT_THAT(textsOf(*make<ModelCell::CellRank>(mine)), testing::IsEmpty());
}

} // namespace
