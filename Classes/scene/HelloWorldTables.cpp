// The six lists under the battle: building them, switching between them and redrawing their rows.
#include "Classes/cells/CellAllEquip.h"
#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellCash.h"
#include "Classes/cells/CellEquip.h"
#include "Classes/cells/CellPet.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/cells/CellShop.h"
#include "Classes/cells/EntranceCell.h"
#include "Classes/popups/GuideSteps.h"
#include "Classes/popups/Packages.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Records.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;
using namespace ModelCell;

namespace {

// Under the revival row: first what a revival gains from, then the rest.
constexpr E_ARTIFACT kArtifactOrder[] = {
    ARTIFACT_GOLDEN_KEY,      ARTIFACT_KEY_RING,   ARTIFACT_ELECTRIC_KEY, ARTIFACT_ATTACK,
    ARTIFACT_CRITICAL_CHANCE, ARTIFACT_QUEST_GOLD, ARTIFACT_QUEST_TIME,   ARTIFACT_CRITICAL_DAMAGE,
    ARTIFACT_ATTACK_SPEED,    ARTIFACT_DISCOUNT,   ARTIFACT_MONSTER_GOLD,
};

// The lists open at the player's current row, but no lower than these.
constexpr int kLowestTopQuest = 22;
constexpr int kLowestTopWeapon = 50;
// After a purchase the weapons follow the player one row further, past the end of the list.
constexpr int kLowestTopWeaponBought = 51;

// Rows are counted from 1: row 1 scrolls to the very top, row 3 to two row heights below it.
void scrollToRow(ScrollView& list, int rowNumber)
{
    list.scrollTo(static_cast<float>(rowNumber - 1) * kRowHeight);
}

// Makes one row for each id and keeps their order, which `createRows` relies on when it picks the
// packages by index.
template <class Row, class Ids>
HelloWorld::List<Row> makeRows(const Ids& ids)
{
    HelloWorld::List<Row> rows;
    for (const auto id : ids)
        rows.push_back(make<Row>(id));
    return rows;
}

} // namespace

void HelloWorld::createTable()
{
    const float bottom = tabButtonSize().height + 116;
    // The lists begin where the battle map ends.
    const float top = visibleSize.height - mapSize.height;
    for (const E_GAME_STATE tab : {QUEST, EQUIP, ARTIFACT, SHOP, CASH, PET}) {
        // These two tabs give up one row of height to a fixed row that stays in place above the
        // scrolling ones.
        const float fixedRow = tab == QUEST || tab == EQUIP ? kRowHeight : 0;
        tabViews[tab] = addChild(make<ScrollView>(Size{visibleSize.width, top - fixedRow - bottom}),
                                 {.at = Vec2{0, bottom}});
    }
    autoQuestCell = addChild(make<CellAutoQuest>(), {.at = Vec2{0, top - kRowHeight}});
    // What is bought in a fixed row changes rows inside the list, so each of the two gets a
    // callback that redraws them.
    autoQuestCell->sceneCallback = [this] { drawQuestAuto(); };
    allEquipCell = addChild(make<CellAllEquip>(), {.at = Vec2{0, top - kRowHeight}});
    allEquipCell->sceneCallback = [this] { reDrawEquip(); };
    createRows();

    // Covers the battle map above the lists. The name lets other code find the shield.
    addChild(make<TouchShield>(Size{visibleSize.width, mapSize.height}), {.at = Vec2{0, top}})
        ->setName("battleTouchBlocker");
}

void HelloWorld::createRows()
{
    // The typed lists serve the later redraws, while the scroll views get the same rows for
    // display.
    questCells = makeRows<CellQuest>(kAllQuests);
    stackRows(*tabViews[QUEST], questCells);
    equipCells = makeRows<CellEquip>(kAllEquips);
    stackRows(*tabViews[EQUIP], equipCells);
    petCells = makeRows<CellPet>(kAllPets);
    stackRows(*tabViews[PET], petCells);

    // Filled in the order of `kAllArtifacts`, which is not the order shown. It has to come before
    // the first `rowOf` below, which looks up rows that exist already.
    artifactCells = makeRows<CellArtifact>(kAllArtifacts);
    const auto afterBuying = [this](E_ARTIFACT artifact, void (HelloWorld::*redraw)()) {
        // The method pointer is captured by value, since the parameter is gone by the time a
        // purchase runs the callback.
        rowOf(artifact)->sceneCallback = [this, redraw] { (this->*redraw)(); };
    };
    afterBuying(ARTIFACT_QUEST_GOLD, &HelloWorld::reDrawQuest);
    afterBuying(ARTIFACT_QUEST_TIME, &HelloWorld::reDrawQuest);
    // A discount changes the prices of weapons and quests alike, so both lists are redrawn.
    afterBuying(ARTIFACT_DISCOUNT, &HelloWorld::reDrawEquipAndQuest);
    afterBuying(ARTIFACT_ATTACK_SPEED, &HelloWorld::reSetHeroMotion);
    // A list of plain cells, because the revival row is no artifact row. It is not in
    // `artifactCells` either, so the loops for badges and redraws pass it by.
    List<Cell> artifactTab{make<CellPrestige>()};
    artifactTab.front()->sceneCallback = [this] { showPrestige(); };
    for (const E_ARTIFACT artifact : kArtifactOrder)
        artifactTab.push_back(rowOf(artifact));
    stackRows(*tabViews[ARTIFACT], artifactTab);

    shopCells = makeRows<CellShop>(kAllShopItems);
    // A purchase of one of these starts its timer; `boost` is copied into the callback because the
    // loop variable does not outlive the loop.
    for (const E_SHOP boost : {SHOP_MOVE_BOOST, SHOP_COIN_BOOST, SHOP_ATTACK_BOOST})
        rowOf(boost)->sceneCallback = [this, boost] { startShopTimer(boost); };
    stackRows(*tabViews[SHOP], shopCells);

    cashCells = makeRows<CellCash>(std::array{CASH_PACKAGE_BEGINNER, CASH_PACKAGE_INTERMEDIATE,
                                              CASH_GEM_HANDFUL, CASH_GEM_POUCH, CASH_GEM_SACK,
                                              CASH_GEM_HEAP, CASH_GEM_CHEST, CASH_GEM_MINE});
    // Relies on the two packages standing first in the list above. They are kept apart because
    // `showGemStore` takes rows out of `cashCells` and must be able to put them back.
    packageCells = {cashCells[0], cashCells[1]};
    stackRows(*tabViews[CASH], cashCells);
}

void HelloWorld::createQuestData()
{
    dailyQuests = GameData::GetDailyQuestData();
}

void HelloWorld::changeGameState(E_GAME_STATE tab)
{
    // Has to be set first, as `showTable` reads the tab from it.
    gameState = tab;
    showTable();
}

// Quest, weapon and artifact rows watch their prices on every tab, for the badges. The others do so
// only while they are seen.
void HelloWorld::showTable()
{
    // Comparing with the view of the current tab leaves one visible and hides the rest.
    for (const auto& view : tabViews)
        view->setVisible(view == tabViews[gameState]);
    autoQuestCell->setVisible(gameState == QUEST);
    autoQuestCell->setScheduled(gameState == QUEST);
    allEquipCell->setVisible(gameState == EQUIP);
    allEquipCell->setScheduled(gameState == EQUIP);
    for (const auto& row : petCells)
        row->setScheduled(gameState == PET);
    for (const auto& row : shopCells) {
        // The shop rows are brought up to date on opening; those sold for gems are then also
        // scheduled for as long as the tab is open.
        if (gameState == SHOP)
            row->drawUpgrade();
        if (row->isSoldForGems())
            row->setScheduled(gameState == SHOP);
    }

    // Until the guide has finished the basics the list is not moved. After that the highest quest
    // bought comes to the top, but at most row 22: with quest 30 bought, row 22 is still the top
    // one.
    if (gameState == QUEST && tutorialStep >= kGuideBasicsDone)
        scrollToRow(*tabViews[QUEST], std::min(Economy::highestQuestBought(), kLowestTopQuest));
    if (gameState == EQUIP)
        scrollToRow(*tabViews[EQUIP], std::min<int>(userInfo().getEquip(), kLowestTopWeapon));
    if (gameState == CASH)
        showGemStore();
    // The advice on revival waits for the guide to finish the basics, which open this tab too.
    if (gameState == ARTIFACT && backState != BACK_GUIDE &&
        StoreKey::kTutorialStep.get() != kGuideAllDone &&
        userInfo().getFloor() >= kFirstRevivalFloor) {
        tutorialStep = kGuideRevivalAdvice;
        showNewTutorial();
    }
}

// A package is on sale from its floor until it is bought, and joins the list at the top.
void HelloWorld::showGemStore()
{
    const std::optional<int> highestFloor = Records::highestFloor();
    // The intermediate package goes first because each insertion is at the front; so the
    // beginner's package ends up on top when both join.
    for (const auto& row : {packageCells[1], packageCells[0]}) {
        const Package& package = packageOf(static_cast<E_PACKAGE>(row->cellType));
        // Without a recorded floor the package's own floor stands in, which passes the test, so
        // that only the purchase decides.
        const bool offered =
            highestFloor.value_or(package.floor) >= package.floor && !package.isBought();
        if (!offered)
            std::erase(cashCells, row);
        else if (!row->isVisible())
            cashCells.insert(cashCells.begin(), row);
        row->setVisible(offered);
    }
    // Stacked anew each time, so that rows which left or joined are reflected in the layout.
    stackRows(*tabViews[CASH], cashCells);
}

void HelloWorld::showNewQuest()
{
    // Affordable means that the row's own button is enabled, so the badges are only as fresh as
    // the rows. That is why these rows keep their schedule on hidden tabs.
    const auto isNewAndAffordable = [](const auto& row) {
        return row->level == 0 && row->upgradeButton->isEnabled();
    };
    // With the last quest bought the badge stays off and the rows are not searched.
    newBadges[QUEST]->setVisible(!userInfo().getQuest(QUEST_LAST) &&
                                 std::ranges::any_of(questCells, isNewAndAffordable));
    newBadges[EQUIP]->setVisible(std::ranges::any_of(equipCells, isNewAndAffordable));
    // Unlike quests and weapons, artifacts need not be new: an upgrade that can be paid lights the
    // badge too. Those sold for gems do not count.
    newBadges[ARTIFACT]->setVisible(std::ranges::any_of(artifactCells, [](const auto& row) {
        return !GameData::isSoldForGems(row->cellType) && row->upgradeButton->isEnabled();
    }));
}

void HelloWorld::drawEquip()
{
    // Only marks the hero; the new weapon shows with his next walk or swing.
    hero->changeParts();
    for (const auto& row : equipCells)
        row->drawDisable();
    allEquipCell->setSpend(true);
    allEquipCell->drawUpgrade();
}

void HelloWorld::reDrawEquip()
{
    for (const auto& row : equipCells) {
        // Only the row the fixed row stands at and its direct neighbours are redrawn: at weapon 12
        // these are 11, 12 and 13.
        if (std::abs(row->cellType - allEquipCell->cellType) > 1)
            continue;
        row->drawDisable();
        row->setInitLevel();
        row->setSpend(true);
        row->drawUpgrade();
    }
    // With weapon 7 the offset is six rows; from weapon 51 on it stays at fifty.
    tabViews[EQUIP]->scrollPast(
        static_cast<float>(std::min<int>(userInfo().getEquip(), kLowestTopWeaponBought) - 1) *
        kRowHeight);
}

// Goes through all weapons and not just the neighbours, since the discount applies to every price.
void HelloWorld::reDrawEquipAndQuest()
{
    for (const auto& row : equipCells) {
        row->setSpend(false);
        row->drawUpgrade();
    }
    allEquipCell->setSpend(false);
    allEquipCell->drawUpgrade();
    reDrawQuest();
    autoQuestCell->drawUpgrade();
}

void HelloWorld::reDrawQuest()
{
    for (const auto& row : questCells) {
        row->setSpend(false);
        row->drawUpgrade();
        // The timer is drawn along with the price, because the quest time artifact leads here as
        // well.
        row->drawTimer();
    }
}

void HelloWorld::drawQuestAuto()
{
    // Without an automatic quest there is no row to look up, so this has to come before `rowOf`.
    if (userInfo().getQuestAuto() == QUEST_NONE)
        return;
    CellQuest& row = *rowOf(userInfo().getQuestAuto());
    row.setAuto(true);
    row.setSpend(false);
    row.drawUpgrade();
}

void HelloWorld::drawArtifact()
{
    for (const auto& row : artifactCells)
        row->drawUpgrade();
}

// Attack speed also shortens the chick's cool time, which its row shows and sets.
void HelloWorld::reSetHeroMotion()
{
    // Attack speed is built into the swing actions, so they have to be made anew for it to show.
    hero->setMotion();
    for (const auto& row : petCells)
        row->drawUpgrade();
}
