// A quest's timed runs. The gauge's action ends a run; the stored time follows it in half seconds.
#include "Classes/cells/CellQuest.h"
#include "Classes/rules/Economy.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

#include <cmath>

using namespace engine;

namespace ModelCell {
namespace {
// Differs from a stored 0, which means that a run has ended but has not been paid. startResume
// tells the two apart.
constexpr double kNoRun = -1;
constexpr float kTickSeconds = 0.5f;
} // namespace

// Ignored in mid-run and for a locked quest. The full time is stored before run, because the first
// tick reads it from the player's record.
void CellQuest::start()
{
    if (isRunning || level == 0)
        return;
    if (isAuto)
        showAutoMark();
    const double seconds = Economy::questRunTime(cellType);
    userInfo().setQuestTime(cellType, seconds, false);
    run(seconds);
    notify(questStartCallback);
}

// For a locked quest only the flag is kept, and unlock acts on it later. In mid-run start returns
// at once, which is why the mark is also drawn from here.
void CellQuest::setAuto(bool on)
{
    isAuto = on;
    if (!userInfo().getQuest(cellType))
        return;
    start();
    showAutoMark();
}

void CellQuest::showAutoMark()
{
    autoLabel->setVisible(true);
    if (!iconItem->isEnabled())
        return;
    iconItem->setDisabledImage(make<Sprite>("Assets/ui/icon_quest_auto.png"));
    iconItem->getDisabledImage()->setZ(-1);
    iconItem->setEnabled(false);
}

// Expects the stored time to equal `secondsLeft` already: the gauge runs on the argument, the
// clock on the record.
void CellQuest::run(double secondsLeft)
{
    isRunning = true;
    pressLabel->setVisible(false);
    timeGauge->runAction(act::sequence({act::progressTo(static_cast<float>(secondsLeft), 100),
                                        act::call([this] { onCompleteCallBack(); })}));
    timeLabel->stopAllActions();
    // A run of 10 seconds gets 20 ticks, the first of them at once.
    timeLabel->runAction(
        act::repeat(act::sequence({act::call([this] { tick(); }), act::delay(kTickSeconds)}),
                    static_cast<unsigned>(secondsLeft / kTickSeconds)));
}

// Draws first, then takes half a second off, so the record is a step ahead of the clock.
// Remainders under half a second become 0: 0.7 would leave 0.2 and stores 0. The result therefore
// never turns negative and cannot pass for kNoRun.
void CellQuest::tick()
{
    drawTimer();
    const double left = userInfo().getQuestTime(cellType) - kTickSeconds;
    userInfo().setQuestTime(cellType, left < kTickSeconds ? 0 : left, false);
}

void CellQuest::drawTimer()
{
    const double left = userInfo().getQuestTime(cellType);
    // Between runs the clock shows the length of a whole run.
    const double shown = isRunning && left >= 0 ? left : Economy::questRunTime(cellType);
    timeLabel->setText(OruUtils::clockText(static_cast<std::int64_t>(shown)));
}

// Leaves the row waiting for a tap, or running again on auto.
void CellQuest::rest()
{
    // Cleared first, since start refuses to work and drawTimer shows the time left while it is
    // set.
    isRunning = false;
    timeLabel->stopAllActions();
    timeGauge->setPercent(0);
    pressLabel->setVisible(level > 0);
    userInfo().setQuestTime(cellType, kNoRun, false);
    drawTimer();
    if (isAuto)
        start();
}

void CellQuest::onCompleteCallBack()
{
    iconItem->addChild(make<Sprite>(lookOf(GOODS_GOLD).icon), {.at = iconItem->pointAt(kCentre)})
        ->runAction(act::sequence({act::fadeOut(1), act::removeSelf()}));
    // The pay is read now and not at the start, so levels bought during the run count for it.
    userInfo().setGold(Economy::questRunPay(earnMoney), true);
    rest();
}

void CellQuest::onCompleteQuest()
{
    HelloWorld::getInstance()->setSaveMoney(earnMoney);
    rest();
}

void CellQuest::startResume()
{
    // Drops a gauge action still under way, whose end would pay a second time.
    timeGauge->stopAllActions();
    const double whole = Economy::questRunTime(cellType);
    const double left = userInfo().getQuestTime(cellType);
    if (level == 0 || left < 0 || left >= whole) {
        rest();
    } else if (left == 0) {
        onCompleteQuest();
    } else {
        // With 5 of 20 seconds left the gauge resumes at 75 and fills the rest in those 5 seconds.
        timeGauge->setPercent(static_cast<float>(std::trunc(100 - left * 100 / whole)));
        run(left);
        drawTimer();
    }
}

} // namespace ModelCell
