/*
 * Shows the missions in a table that is reloaded every few seconds, so that the gauges keep up
 * with the game. The table asks this class for its rows, and each row is handed a mission from
 * missions_. Collecting one resets it, saves that, pays the reward and then shows a small message
 * over the list.
 */
#include "Classes/costume/QuestPopup.h"

#include "Classes/costume/CellQuestPopup.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

#include <cmath>

using namespace engine;

namespace {

constexpr PopupFrame kFrame{.picture = kMediumFrame.picture,
                            .dim = 100,
                            .centreHeight = PopupFrame::kStanding,
                            .titleHeight = 0.96f,
                            .stretchTo = 0.69f};
constexpr float kRefreshSeconds = 3;
constexpr float kRowHeight = 95;

// The mission starts over and is saved before the reward is paid, so an interruption in between
// cannot leave a paid mission still open for collecting. A reward that is not gems is paid as time
// move bonus, which needs a live game scene for its timer.
void collect(const Model::InfoQuest& mission)
{
    userInfo().resetDailyQuest(false, mission.id);
    DataManager::saveDailyQuest();
    if (mission.rewardKind == REWARD_GEMS) {
        userInfo().setGem(mission.rewardAmount);
    } else {
        userInfo().setTimeMoveBonus(mission.rewardAmount, true);
        HelloWorld::getInstance()->ensureShopTimer();
    }
}

} // namespace

QuestPopup::QuestPopup(std::vector<Model::InfoQuest> missions)
    : Popup(kFrame), missions_(std::move(missions))
{
    initTable();
    initUI();
    schedule("refresh", kRefreshSeconds, [this] { tableView->reload(); });
}

void QuestPopup::initUI()
{
    addTitle(Language::Trans("미션"));
    add(make<Sprite>("Assets/mission/mission_list.png"), {0.5f, 0.85f});
    add(make<Sprite>("Assets/mission/spoils.png"), {0.5f, 0.38f});
    addText(Language::Trans("1.5.0업데이트부터 적용됩니다"), 32, {0.5f, 0.1f});
}

void QuestPopup::initTable()
{
    // TableSource is a private base, so the conversion has to be made here, inside the class; make
    // could not do it.
    TableSource& source = *this;
    const Size size{0.94f * panel().width(), 0.8f * panel().height()};
    tableView = add(make<TableView>(source, size), {0.03f, 0.03f}, kBottomLeft);
    tableView->setBounces(false);
    tableView->reload();
}

int QuestPopup::numberOfCellsInTableView() const
{
    return static_cast<int>(missions_.size());
}

// The cell is 5% taller than the row drawn in it: 95 becomes 99.75, which leaves 4.75 between
// rows.
Size QuestPopup::cellSizeForTable(const TableView& table) const
{
    return {table.width(), kRowHeight * 1.05f};
}

// A spare row is reused whatever mission it showed before, because redrawCell gives it the new
// one. The cast also yields null for an absent spare, and then a row is made.
Handle<Node> QuestPopup::tableCellAtIndex(TableView& table, int index, Handle<Node> spare)
{
    auto row = std::dynamic_pointer_cast<CellQuestPopup>(spare);
    if (!row)
        row = make<CellQuestPopup>(table, Size{table.width(), kRowHeight},
                                   [this](const auto& mission) { showQuestRecvPopup(mission); });
    row->redrawCell(missions_[index]);
    return row;
}

void QuestPopup::showQuestRecvPopup(const Model::InfoQuest& mission)
{
    collect(mission);
    // The reload shows the mission's new start at once, without waiting for the next refresh.
    tableView->reload();

    rewardPopup = addChild(make<Popup>(kSmallFrame));
    rewardPopup->addTitle(Language::Trans("미션 보상"));
    const std::string text =
        CellQuestPopup::rewardText(mission, " ") + "\n" + Language::Trans("획득하셨습니다!");
    rewardPopup->addText(text, 32, {0.5f, 0.55f})
        ->setMaxLineWidth(std::trunc(0.8f * rewardPopup->panel().width()));
    rewardPopup->addOk([this](auto&) { onRecvPopup(); });
}

void QuestPopup::onRecvPopup()
{
    dismiss(rewardPopup);
}
