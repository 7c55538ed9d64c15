// The quest row's look, and the sale of its levels.
#include "Classes/cells/CellQuest.h"

#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

#include <algorithm>

using namespace engine;

namespace ModelCell {
namespace {

constexpr int kFreeLevels = 4;
constexpr int kFreeLevelsChance = 20;
// Added on top of the pay by setSpend and not multiplied into it, so five tenths turn a run's 200
// into 300.
constexpr int kMoreAutoGoldTenths = 5;
constexpr int kGainTenths = 5; // of the base pay, with every level
constexpr int kAchievementLevel = 300;
constexpr int kDragonSlayingQuest = 20;

// Level 1 does not count as levelled, since reaching it is only the unlocking. The quest in `last`
// is checked too; unlock asks before onUpgrade has stored the new level, so its stored level is
// still the old one.
bool hasLevelledNoQuestUpTo(E_QUEST last)
{
    return std::ranges::none_of(kAllQuests, [last](E_QUEST quest) {
        return quest <= last && userInfo().getQuestLevel(quest) > 1;
    });
}

} // namespace

// Quests numbered up to the player's auto mark run on auto. No run begins here, even on auto:
// startResume has to be called once the row is built.
CellQuest::CellQuest(E_QUEST quest) : cellType(quest), isAuto(quest <= userInfo().getQuestAuto())
{
    level = userInfo().getQuestLevel(quest);

    iconSprite->setTexture(iconOf(quest));
    iconItem->setEnabled(true);
    iconItem->setCallback([this](auto&) { onStartQuest(); });
    lockSprite = iconItem->addChild(make<Sprite>("Assets/ui/icon_quest_disable.png"),
                                    {.anchor = kBottomLeft, .z = 1});
    pressLabel = textLabel(Language::Trans("눌러주세요"), 24, kBlack);
    addIconCaption(pressLabel, kBottom, kAccentColor);
    pressLabel->setVisible(level > 0);
    autoLabel = textLabel(Language::Trans("AUTO"), 17);
    addIconCaption(autoLabel, kTop);
    autoLabel->setVisible(false);
    addGauge();
    upgradeButton->setCallback([this](auto&) { onUpgrade(); });

    // Has to come before drawUpgrade, which prints the price and the pay that this call fills in.
    setSpend(true);
    drawUpgrade();
    startSchedule();
}

std::string CellQuest::iconOf(E_QUEST quest)
{
    return numberedPicture("Assets/quest/quest_", quest);
}

void CellQuest::addGauge()
{
    auto frame =
        background->addChild(make<Sprite>("Assets/ui/gauge_bg.png"), {textAt(0.1f), kBottomLeft});
    const float middle = frame->height() / 2;
    timeGauge = frame->addChild(make<ProgressBar>("Assets/ui/gauge_gauge.png"));
    frame->addChild(make<Sprite>(lookOf(GOODS_GOLD).icon), {Vec2{2, middle}, kLeft})
        ->setScale(0.6f);
    valueLabel->reparent(*frame, {.at = Vec2{50, middle}});
    timeLabel =
        frame->addChild(numberLabel("00:00:00", 28), {Vec2{frame->width() - 10, middle}, kRight});
}

// The gold check runs only when isCheckDue allows it, while a held button is looked at on each
// call. At the top level the row stops its own schedule, which ends both.
void CellQuest::update(float seconds)
{
    if (isCheckDue(seconds)) {
        if (level >= kMaxQuestLevel) {
            stopSchedule();
            return;
        }
        reapplyEnabled(*upgradeButton, hasGold(upgradeMoney));
    }
    repeatWhileHeld(seconds, [this] { onUpgrade(); });
}

// Both a tap and a held button end up here, so the level limit and the gold are tested again
// whatever state the button shows.
void CellQuest::onUpgrade()
{
    if (level >= kMaxQuestLevel || !hasGold(upgradeMoney))
        return;
    SoundManager::SoundEffectStart(kUpgradeSound);
    ++level;
    // `upgradeMoney` is still the price of the level just bought; setSpend replaces it with the
    // next one further down, so the payment cannot move below that call.
    payGold(upgradeMoney);
    HelloWorld::getInstance()->showNewQuest();
    if (level == 1)
        unlock();
    if (cellType == QUEST_FIRST && level == kAchievementLevel)
        OruGooglePlay::UnlockAchievement(Achievement::Quest1AtLevel300);
    // The free levels come all together or not at all: they are drawn for only if all four fit
    // below the maximum. A lucky purchase of level 10 stores 14 for the price of one level.
    // Storing waits until after this step, so the record receives the final level in one write.
    if (userInfo().owns(Costume::FreeQuestLevels) && level + kFreeLevels <= kMaxQuestLevel &&
        randomInt(1, 100) <= kFreeLevelsChance)
        level += kFreeLevels;
    userInfo().setQuestLevel(cellType, level, true);

    setSpend(true);
    drawUpgrade();
    notify(upgradeCallback);
}

// Runs while `earnMoney` still belongs to level 0. An auto run may start here all the same,
// because the pay is read when the run ends and setSpend has refreshed it by then.
void CellQuest::unlock()
{
    userInfo().setQuest(cellType, true);
    pressLabel->setVisible(true);
    if (cellType == kDragonSlayingQuest && hasLevelledNoQuestUpTo(cellType))
        OruGooglePlay::UnlockAchievement(Achievement::Quest20WithoutLevelling);
    if (isAuto)
        start();
}

void CellQuest::setSpend(bool recompute)
{
    if (recompute)
        baseUpgradeMoney = GameData::GetQuestUpgradeMoney(cellType, level);
    // The discount is taken from the kept base price and never from the last discounted one, so
    // repeated calls do not add up: a base of 1000 at 10 percent gives 900 each time.
    upgradeMoney = OruUtils::minusPercent(baseUpgradeMoney, userInfo().getBuySaleRate());
    earnMoney = GameData::GetQuestEarnMoney(cellType, level);
    // setAuto does not recompute the pay, so this bonus enters or leaves `earnMoney` only with the
    // next setSpend.
    if (isAuto && userInfo().owns(Costume::MoreAutoQuestGold))
        earnMoney =
            OruUtils::bigAddNum(earnMoney, Economy::tenthsOf(earnMoney, kMoreAutoGoldTenths));
}

void CellQuest::drawUpgrade()
{
    titleLabel->setText(GameData::GetQuestName(cellType) + "\nLV. " + std::to_string(level));
    valueLabel->setText(OruUtils::convertNumberToShort(Economy::questRunPay(earnMoney), true));
    lockSprite->setVisible(level == 0);
    if (level >= kMaxQuestLevel) {
        showMax();
        upgradeBtnEnable(false);
        return;
    }
    // The gain is worked out from the pay at level 0, so it does not depend on the current level;
    // only the gold rate changes it.
    const std::string gain = Economy::withQuestGoldRate(
        Economy::tenthsOf(GameData::GetQuestEarnMoney(cellType, 0), kGainTenths));
    gainLabel->setText("+ " + OruUtils::convertNumberToShort(gain));
    priceLabel->setText(OruUtils::convertNumberToShort(upgradeMoney));
}

} // namespace ModelCell
