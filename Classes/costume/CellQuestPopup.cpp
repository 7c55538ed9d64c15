/*
 * Shows one daily mission with its progress and its reward. The constructor only lays out empty
 * parts, and redrawCell fills them for a given mission and can be called again for another. A tap
 * on the reward button hands the mission on display to the callback, which does the actual
 * collecting.
 */
#include "Classes/costume/CellQuestPopup.h"

#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/Look.h"
#include "Classes/scene/Player.h"

using namespace engine;

CellQuestPopup::CellQuestPopup(ScrollView& table, Size size, Callback onCollect)
    : Node(size), callback(std::move(onCollect))
{
    auto bar = addChild(make<Sprite>("Assets/prison/quest_bar.png"), {.at = pointAt(kCentre)});
    titleLabel = bar->addChild(textLabel("", 22), {.at = bar->pointAt({0.3f, 0.7f})});

    // Shared by the gauge and the count; the count is added later and so lies over the gauge.
    const Placement progress{.at = bar->pointAt({0.3f, 0.35f})};
    auto frame = bar->addChild(make<Sprite>("Assets/prison/quest_gauge_bg.png"), progress);
    frame->setScale({1.8f, 1});
    gauge = frame->addChild(make<ProgressBar>("Assets/prison/quest_gauge_c.png"));
    countLabel = bar->addChild(textLabel("", 20), progress);

    const Placement reward{.at = bar->pointAt({0.83f, 0.5f})};
    receiveButton =
        bar->addChild(JxScrollButton::create(table, make<Sprite>("Assets/prison/btn_on.png"),
                                             [this](auto&) { onReceive(); }),
                      reward);
    receiveButton->createLabel(Language::Trans("보상받기"), kTextFont, 24);
    rewardLabel = bar->addChild(textLabel("", 24, kWhite, Align::Centre), reward);
}

void CellQuestPopup::onReceive()
{
    // redrawCell must have run before, since it is what sets `quest`.
    callback(*quest);
}

std::string CellQuestPopup::rewardText(const Model::InfoQuest& mission, std::string_view separator)
{
    const E_REWARD kind = mission.rewardKind;
    // Boost amounts are divided by 60 for display, so 1800 is shown as 30; a remainder is dropped.
    const std::int64_t amount =
        kind == REWARD_MOVE_BOOST ? mission.rewardAmount / 60 : mission.rewardAmount;
    return OruUtils::format("%s%s%d%s", GameData::GetRewardName(kind), separator, amount,
                            GameData::GetRewardUnit(kind));
}

void CellQuestPopup::redrawCell(const Model::InfoQuest& mission)
{
    // Only the address is kept, so the mission must outlive its display in this row.
    quest = &mission;
    const int progress = userInfo().getDailyQuestProgress(mission.id);
    titleLabel->setText(mission.title);
    // The cast keeps the fraction that whole numbers would lose: 3 of 4 gives 75. `progressMax`
    // must not be 0.
    gauge->setPercent(100 * static_cast<float>(progress) / static_cast<float>(mission.progressMax));
    countLabel->setText(OruUtils::format("%d / %d", progress, mission.progressMax));

    const bool earned = progress >= mission.progressMax;
    // Button and label share one spot and carry the same text, so exactly one of them is visible:
    // the button once the mission is fulfilled, the label until then.
    receiveButton->setVisible(earned);
    receiveButton->setLabelString(rewardText(mission, "\n"));
    rewardLabel->setVisible(!earned);
    rewardLabel->setText(rewardText(mission, "\n"));
}
