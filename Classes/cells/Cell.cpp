/*
 * Builds the common frame of a list row and gives the row kinds the tools to reshape it and to
 * time their checks. The constructor hangs icon and button in a menu on the bar and leaves the
 * texts empty; a derived row then swaps labels, sets the currency and writes its own words. While
 * a row is scheduled, its own update runs on every frame or on a named timer. isCheckDue and
 * repeatWhileHeld count time in fields that last from one update to the next.
 */
#include "Classes/cells/Cell.h"

#include "engine/ColorLayer.h"
#include "engine/Stage.h"

#include <cmath>

using namespace engine;

namespace ModelCell {
namespace {

constexpr Color kBarColor{29, 41, 51};
constexpr float kIconFrame = 6;
// Across the button, with room for a price of seven characters.
constexpr float kCoinX = 0.17f;
constexpr float kPriceX = 0.3f;
constexpr std::string_view kUpdateTimer = "update";
constexpr float checkInterval = 0.2f;
constexpr float kFirstHoldInterval = 0.5f;
constexpr float kHoldSpeedUp = 0.05f; // after ten repeats, one comes every frame

} // namespace

Cell::Cell(float updateInterval)
    : Node({stage().visibleSize().width, kRowHeight}), updateInterval_(updateInterval),
      holdInterval(kFirstHoldInterval)
{
    background = addChild(make<ColorLayer>(size() * 0.95f, kBarColor), {pointAt(kCentre), kCentre});
    menu = background->addChild(OruNode::OruMenu::create());

    iconItem = menu->addChild(pictureButton("Assets/ui/icon_quest.png"),
                              {background->pointAt({0.02f, 0.5f}), kLeft});
    iconItem->setEnabled(false);
    iconSprite = iconItem->addChild(make<Sprite>(), {.at = iconItem->pointAt(kCentre)});

    titleLabel = background->addChild(textLabel("", 28), {textAt(0.8f), Vec2{0, 0.8f}});
    valueLabel = background->addChild(numberLabel("", 30), {textAt(0.25f), kLeft});

    upgradeButton = menu->addChild(pictureButton("Assets/ui/btn_gift_bg.png"),
                                   {background->pointAt({0.98f, 0.5f}), kRight});
    upgradeButton->setDisabledImage(make<Sprite>("Assets/ui/btn_gift_bg_max.png"));
    Button& button = *upgradeButton;
    priceLabel = button.addChild(numberLabel("", 40, kAccentColor),
                                 {button.pointAt({kPriceX, 0.32f}), kLeft});
    gainLabel = button.addChild(numberLabel("", 32), {.at = button.pointAt({0.5f, 0.72f})});
    for (auto* icon : {&coinIcon, &coinIconDisabled}) {
        *icon = button.addChild(make<Sprite>(), {.at = button.pointAt({kCoinX, 0.32f})});
        (*icon)->setScale(0.8f);
    }
    setCurrency(GOODS_GOLD);
    // The two coin pictures share one spot, so this call is needed to hide the one that does not
    // fit the state.
    upgradeBtnEnable(true);
}

void Cell::upgradeBtnEnable(bool enabled)
{
    upgradeButton->setEnabled(enabled);
    // showOnlyCaption dismisses both pictures together, so one test covers the pair.
    if (coinIcon) {
        coinIcon->setVisible(enabled);
        coinIconDisabled->setVisible(!enabled);
    }
}

void Cell::reapplyUpgradeEnable(bool enabled)
{
    upgradeBtnEnable(!enabled);
    upgradeBtnEnable(enabled);
}

void Cell::reapplyEnabled(Button& button, bool enabled)
{
    button.setEnabled(!enabled);
    button.setEnabled(enabled);
}

void Cell::startSchedule()
{
    // The timer hands update its nominal interval, not the time that really went by.
    if (updateInterval_ == kEveryFrame)
        scheduleUpdate();
    else
        schedule(kUpdateTimer, updateInterval_, [this] { update(updateInterval_); });
}

void Cell::stopSchedule()
{
    // Both kinds of schedule are cancelled, so a caller need not know which one the row uses.
    unscheduleUpdate();
    unschedule(kUpdateTimer);
}

// The first check comes at once, so that a list never opens on a stale button.
void Cell::setScheduled(bool scheduled)
{
    if (!scheduled) {
        stopSchedule();
        return;
    }
    // Scheduling comes before the check, so that a row at its last level can stop the schedule
    // again from inside update.
    startSchedule();
    update(0);
}

void Cell::notify(const Hook& hook)
{
    // An empty hook is skipped. Calling a copy keeps the function alive while it runs, even if it
    // clears the member it came from.
    if (hook)
        Hook{hook}();
}

bool Cell::isCheckDue(float seconds)
{
    checkElapsed += seconds;
    if (checkElapsed < checkInterval)
        return false;
    // The surplus is dropped, so a single frame of 0.5 seconds gives one check, not two.
    checkElapsed = 0;
    return true;
}

// Must go on being called after the release, because the release is noticed here. The waits run
// 0.5, 0.45, 0.4 seconds and so on, so ten repeats take about 2.75 seconds; after that the wait is
// about zero or below, and each call buys.
bool Cell::repeatWhileHeld(float seconds, const Hook& buy)
{
    if (!upgradeButton->isSelected()) {
        holdElapsed = 0;
        holdInterval = kFirstHoldInterval;
        // A tap let go before the first repeat gives false. After a repeat the flag is read and
        // cleared in one step.
        return std::exchange(holdRepeated, false);
    }
    holdElapsed += seconds;
    if (holdElapsed >= holdInterval) {
        holdRepeated = true;
        holdElapsed = 0;
        holdInterval -= kHoldSpeedUp;
        buy();
    }
    return false;
}

Vec2 Cell::textAt(float heightFraction) const
{
    return background->pointAt({0.04f, heightFraction}) + Vec2{iconItem->width(), 0};
}

Size Cell::textBox() const
{
    // The button's right edge stands at 0.98 of the bar, so this is the room to its left, less the
    // icon and 70 for gaps.
    return {
        std::trunc(0.98f * background->width() - iconItem->width() - upgradeButton->width() - 70),
        80};
}

void Cell::replace(Handle<Label>& label, Handle<Label> by, const Placement& placement)
{
    // The parent has to be read while the old label still hangs in it.
    Node& parent = *label->parent();
    dismiss(label);
    label = parent.addChild(std::move(by), placement);
}

void Cell::setDescription(std::string text, float fontSize)
{
    replace(valueLabel, textLabel(std::move(text), fontSize), {textAt(0.25f), kLeft});
}

// On a strip across the frame, since the icons are too busy to write on.
void Cell::addIconCaption(const Handle<Label>& caption, Vec2 edge, Color stripColor)
{
    // An icon 100 wide leaves a strip 88 wide, 6 in from either side.
    const Rect inside{{kIconFrame, kIconFrame},
                      {iconItem->width() - 2 * kIconFrame, iconItem->height() - 2 * kIconFrame}};
    iconItem->addChild(caption, {inside.origin + inside.size.at(edge), edge});
    caption->addChild(make<ColorLayer>(Size{inside.size.width, caption->height()}, stripColor),
                      {caption->pointAt(kCentre), kCentre, -1});
}

void Cell::setCurrency(E_GOODS goods)
{
    coinIcon->setTexture(lookOf(goods).icon);
    coinIconDisabled->setTexture(lookOf(goods).disabledIcon);
}

void Cell::showOnlyPrice(std::string price)
{
    // showMax writes to this label, so a row that calls showOnlyPrice cannot use showMax later.
    dismiss(gainLabel);
    priceLabel->setText(std::move(price));
    priceLabel->setPosition(upgradeButton->pointAt({0.38f, 0.5f}));
    for (const auto& icon : {coinIcon, coinIconDisabled})
        icon->setPosition(upgradeButton->pointAt({0.22f, 0.5f}));
}

void Cell::showOnlyCaption(std::string caption, float fontSize)
{
    dismiss(gainLabel);
    // The caption takes over the priceLabel handle. setCurrency must not follow, since it writes
    // to both coin pictures.
    replace(priceLabel, textLabel(std::move(caption), fontSize, kAccentColor),
            {.at = upgradeButton->pointAt(kCentre)});
    dismiss(coinIcon);
    dismiss(coinIconDisabled);
}

void Cell::showMax()
{
    priceLabel->setText("MAX");
    gainLabel->setText("");
}

} // namespace ModelCell
