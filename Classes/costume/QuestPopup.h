// The missions, with their progress, which follows the battle. A finished one is collected here and
// then starts over.
#pragma once

#include "Classes/popups/Popup.h"
#include "Classes/rules/InfoQuest.h"
#include "engine/TableView.h"

#include <vector>

class QuestPopup : public Popup, private engine::TableSource {
public:
    explicit QuestPopup(std::vector<Model::InfoQuest> missions);

private:
    void initUI();
    void initTable();
    void showQuestRecvPopup(const Model::InfoQuest& mission);
    void onRecvPopup();

    int numberOfCellsInTableView() const override;
    engine::Size cellSizeForTable(const engine::TableView& table) const override;
    engine::Handle<engine::Node> tableCellAtIndex(engine::TableView& table, int index,
                                                  engine::Handle<engine::Node> spare) override;

    const std::vector<Model::InfoQuest> missions_;
    engine::Handle<engine::TableView> tableView;
    engine::Handle<Popup> rewardPopup;
};
