// One mission's row: its title and gauge, and its reward, which becomes a button once it is earned.
#pragma once

#include "Classes/JxScrollButton.h"
#include "Classes/rules/InfoQuest.h"
#include "engine/ProgressBar.h"

#include <functional>

class CellQuestPopup : public engine::Node {
public:
    using Callback = std::function<void(const Model::InfoQuest&)>;

    CellQuestPopup(engine::ScrollView& table, engine::Size size, Callback onCollect);

    // The mission outlives the row.
    void redrawCell(const Model::InfoQuest& mission);

    // The reward's name, then its amount with the unit.
    static std::string rewardText(const Model::InfoQuest& mission, std::string_view separator);

private:
    void onReceive();

    const Callback callback;
    const Model::InfoQuest* quest = nullptr;
    engine::Handle<engine::Label> titleLabel;
    engine::Handle<engine::ProgressBar> gauge;
    engine::Handle<engine::Label> countLabel;
    engine::Handle<JxScrollButton> receiveButton;
    engine::Handle<engine::Label> rewardLabel;
};
