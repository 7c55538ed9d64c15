// Credits and counters, and the gold that the quests earned while the player was away.
#include "Classes/OruUtils.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Records.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace {

// Keys and gems are shown with all their digits, however small that makes them.
void showCount(Label& counter, std::int64_t count, float rightLimit)
{
    // Keeps the last digit clear of whatever stands at the limit.
    constexpr float kMargin = 6;
    counter.setText(std::to_string(count));
    // The room runs from the counter's own left edge to the limit less the margin: a label that
    // starts at 100 with a limit of 300 may be 194 wide.
    shrinkToFit(counter, rightLimit - kMargin - counter.worldBounds().left());
}

} // namespace

// Whatever is neither gold nor keys ends at the gem counter, so a caller has to sort out other
// goods first.
Label& HelloWorld::counterOf(E_GOODS goods) const
{
    if (goods == GOODS_GOLD)
        return *goldLabel;
    return goods == GOODS_KEY ? *keyLabel : *gemLabel;
}

// `white` marks the hamster's gold, which floats beside that of the monsters.
void HelloWorld::addMoneyGoldGem(E_GOODS goods, std::string_view amount, bool white)
{
    // Gold stays a decimal string all the way, while keys and gems are turned into a 64-bit
    // number.
    if (goods == GOODS_GOLD)
        userInfo().setGold(amount, true);
    else if (goods == GOODS_KEY || goods == GOODS_GEM)
        addCount(goods, OruUtils::toInt64(amount));
    else
        return;

    Node& icon = *counterOf(goods).parent();
    const Color color = white && goods == GOODS_GOLD ? kWhite : lookOf(goods).color;
    // The hamster's figure starts at the left edge of the icon and the monsters' at its right
    // edge, so the two do not cover each other when both float up.
    icon.addChild(
            withOutline(numberLabel("+ " + OruUtils::convertNumberToShort(amount), 40, color)),
            {Vec2{white ? 0 : icon.width(), icon.height() - 20}, kBottomLeft, 1})
        ->runAction(floatingAway(0.3f, 30));
}

void HelloWorld::drawMoney()
{
    goldLabel->setText(OruUtils::convertNumberToShort(userInfo().getGold()));
    // The keys have to end before the gem icon, the gems before the edge of the screen.
    showCount(*keyLabel, userInfo().getKey(), gemLabel->parent()->position().x);
    showCount(*gemLabel, userInfo().getGem(), visibleSize.width);
}

void HelloWorld::drawFloor()
{
    const std::string floor = std::to_string(userInfo().getFloor());
    floorLabel->setText(Language::Trans("두칠이의") + " " + std::to_string(Records::lifeNumber()) +
                        Language::Trans("번째 던전") + "\n" +
                        OruUtils::addCommaToString(floor, 3, '.') + Language::Trans("층"));
    floorStepLabel->setText(OruUtils::format("%d/%d", userInfo().getFloorCount(), kStepsPerFloor));
}

void HelloWorld::drawQuestTime()
{
    // Nothing is resumed or paid within this call; the work is handed on to the next frame.
    nextFrame(&HelloWorld::resumeQuestsAndShowSaveMoney);
}

void HelloWorld::resumeQuestsAndShowSaveMoney()
{
    // All rows resume before the payout, so that whatever they hand to `setSaveMoney` meanwhile
    // goes into one sum and one panel.
    for (const auto& row : questCells)
        row->startResume();
    showSaveMoney();
    DataManager::saveQuestTime(); // in the frame that pays an absence, so that it is paid once
}

void HelloWorld::setSaveMoney(std::string_view payout)
{
    // Only gathers the sum, as a decimal string; the player's gold does not change before
    // `showSaveMoney`. Payouts of 1500 and 700 on top of "0" make "2200".
    awayEarnings = OruUtils::bigAddNum(awayEarnings, payout);
}

void HelloWorld::showSaveMoney()
{
    if (awayEarnings == "0")
        return;
    // The pending sum goes back to "0" in the same step that reads it, so a second call stops at
    // the check above and pays nothing. The rate is applied once, to the whole sum.
    const std::string earned = Economy::withQuestGoldRate(std::exchange(awayEarnings, "0"));
    userInfo().setGold(earned, true);

    // Held by its bottom right corner at x = 0, the panel starts just outside the left edge.
    auto panel =
        addChild(make<Sprite>("Assets/ui/reward_coin_bg.png"),
                 {Vec2{0, goldLabel->parent()->position().y + 100}, kBottomRight, Z_BATTLE_LABELS});
    panel->addChild(numberLabel(OruUtils::convertNumberToShort(earned), 22, kGoldColor),
                    {.at = panel->pointAt({0.75f, 0.25f})});
    // It slides in by its own width, waits two seconds, slides back by the same width and then
    // removes itself, so no one has to keep hold of it.
    panel->runAction(act::sequence({act::moveBy(0.3f, {panel->width(), 0}), act::delay(2),
                                    act::moveBy(0.3f, {-panel->width(), 0}), act::removeSelf()}));
}
