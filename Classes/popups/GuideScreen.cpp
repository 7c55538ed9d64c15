/*
 * Builds one tutorial step over the game scene and reports when the player has done what it asks.
 * The constructor lays down the darkness, then moves the real row or currency counter above it and
 * hooks the row's callbacks. The Next button and those callbacks all end in `countDeed`, which
 * calls `onDone_` after the required number of deeds. Arrows and lifted parts hang on the scene or
 * the row rather than on this layer, so it must be closed with `takeDown`, not just removed.
 */
#include "Classes/popups/GuideScreen.h"

#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellEquip.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/cells/CellShop.h"
#include "Classes/rules/Language.h"

#include <cmath>

using namespace engine;

namespace {

constexpr Opacity kDarkness = 180;
constexpr float kWatchSeconds = 3;
constexpr std::string_view kArrow = "Assets/tutorial/tuto_arrow.png"; // points down
constexpr float kCounterPointerX[] = {0.125f, 0.46f, 0.75f};          // by E_GOODS
constexpr float kBattleFloorY = 0.74f;
constexpr float kBattlePointerY = 0.735f;
constexpr float kCounterPointerY = 0.67f;

struct Lift {
    Handle<ModelCell::Cell> row;
    float y;
    float arrowX = 0.5f; // along the button that the red arrow shows
};

// Gives the row and the height at which it is shown. The auto quest row is the default and stays
// at its present height; `NO_ROW` would land there too, but the constructor doesn't call `liftRow`
// for it.
Lift liftOf(const HelloWorld& scene, GuideStep::Row row)
{
    switch (row) {
    case GuideStep::WEAPON_1:
        return {scene.rowOf(EQUIP_FIRST), 750};
    case GuideStep::QUEST_1:
        return {scene.rowOf(QUEST_FIRST), 600};
    case GuideStep::QUEST_2:
        return {scene.rowOf(QUEST_SECOND), 450};
    case GuideStep::ARTIFACT_1:
        return {scene.rowOf(ARTIFACT_ATTACK), 450};
    case GuideStep::GOLD_FOR_GEMS:
        return {scene.rowOf(SHOP_GOLD_SMALL), 750, 0.75f}; // clear of the gems
    default:
        return {scene.autoQuestCell, scene.autoQuestCell->position().y};
    }
}

} // namespace

GuideScreen::GuideScreen(HelloWorld& scene, const GuideStep& step, bool speaksLow,
                         std::function<void()> onDone)
    : TouchShield(scene.visibleSize), scene_(scene), step_(step), onDone_(std::move(onDone)),
      deedsLeft_(step.times)
{
    addDarkness();
    addChild(make<Sprite>(paddedPicture("Assets/tutorial/tutorial_", step.portrait)),
             {.anchor = kBottomLeft});
    if (!step.text.empty())
        addSpeech(speaksLow);
    // For a purchase or a run, the row's own button is the only way on.
    if (step.waitsFor != GuideStep::PURCHASE && step.waitsFor != GuideStep::RUN)
        addNextButton();
    if (step.row != GuideStep::NO_ROW)
        liftRow();
    if (step.counter) {
        // Counters and pointer places are indexed from `GOODS_GOLD`, so gold is index 0.
        scene.currencyMenus[*step.counter - GOODS_GOLD]->setZ(Z_SPOTLIGHT);
        if (step.pointsAtCounter)
            addPointer({kCounterPointerX[*step.counter - GOODS_GOLD], kCounterPointerY});
    }
}

void GuideScreen::takeDown()
{
    // The marks are children of the scene or of the row's parts, so removing this layer would
    // leave them behind.
    for (const auto& mark : marks_)
        mark->removeFromParent();
    if (tutorialLiftedNode) {
        // Both callbacks capture this screen and the row outlives it, so they are emptied before
        // the row goes home.
        tutorialLiftedNode->upgradeCallback = {};
        tutorialLiftedNode->questStartCallback = {};
        tutorialLiftedNode->reparent(*home_.parent, {.at = home_.position});
    }
    // Resets every counter, which spares remembering the one that was lifted.
    for (const auto& counter : scene_.currencyMenus)
        counter->setZ(Z_HUD);
    removeFromParent();
}

void GuideScreen::addDarkness()
{
    // When the battle is to be watched, the darkness covers only the lower 74 percent of the
    // screen.
    const float top = step_.showsBattle ? kBattleFloorY : 1;
    addChild(make<ColorLayer>(Size{width(), height() * top}, kBlack, kDarkness));
    if (step_.showsBattle)
        addPointer({0.5f, kBattlePointerY});
}

void GuideScreen::addSpeech(bool low)
{
    auto box = addChild(make<Sprite>("Assets/tutorial/tuto_box.png"),
                        {Vec2{width() - 5, height() * (low ? 0.38f : 0.45f)}, kTopRight});
    auto words =
        box->addChild(textLabel(Language::Trans(step_.text), step_.fontSize, kBlack, Align::Centre),
                      {.at = box->pointAt(kCentre)});
    // Truncated to whole units: a box 333 wide gives 283.05, so the text wraps at 283.
    words->setBox({std::trunc(box->width() * 0.85f), std::trunc(box->height() * 0.8f)});
    words->setVerticalAlign(VerticalAlign::Middle);
}

void GuideScreen::addNextButton()
{
    auto next = pictureButton("Assets/tutorial/tutorial_next.png", [this](auto&) { countDeed(); });
    addChild(OruNode::OruMenu::create())
        ->addChild(next, {.at = Vec2{width() - next->width(), next->height()}});
    if (step_.waitsFor == GuideStep::NEXT_AFTER_A_WHILE) {
        // Hidden for the first 3 seconds, so that the player watches before moving on.
        next->setVisible(false);
        next->runAction(act::sequence({act::delay(kWatchSeconds), act::show()}));
    }
}

void GuideScreen::addPointer(Vec2 fraction)
{
    Sprite& pointer = attachMark(scene_, kArrow, pointAt(fraction));
    // The picture points down, so half a turn makes it point up.
    pointer.setRotation(180);
    pointer.runAction(bobbing());
}

void GuideScreen::liftRow()
{
    const auto [row, y, arrowX] = liftOf(scene_, step_.row);
    tutorialLiftedNode = row;
    // Must be read before `reparent`, which changes both; `takeDown` returns the row to exactly
    // this place.
    home_ = {row->parent(), row->position()};
    row->reparent(scene_, {.at = Vec2{0, y}, .z = Z_SPOTLIGHT});
    row->setVisible(true);
    awaitRow(arrowX);
    markRow();
}

// The red arrow shows the button that the step waits for.
void GuideScreen::awaitRow(float arrowX)
{
    ModelCell::Cell& row = *tutorialLiftedNode;
    const bool waitsForRun = step_.waitsFor == GuideStep::RUN;
    // Such a step ends with the Next button alone, so the row gets no callback.
    if (step_.waitsFor == GuideStep::NEXT_AFTER_A_WHILE)
        return;
    (waitsForRun ? row.questStartCallback : row.upgradeCallback) = [this] { countDeed(); };
    // Here a purchase and the Next button both count as the deed. The purchase is optional, so no
    // red arrow is shown and the button is left as it is.
    if (step_.waitsFor == GuideStep::NEXT_OR_PURCHASE)
        return;

    if (!waitsForRun) { // the step has seen to the price
        row.upgradeBtnEnable(true);
        row.setScheduled(true);
    }
    Button& button = waitsForRun ? *row.iconItem : *row.upgradeButton;
    // Sits 40 above the button's top edge, at `arrowX` of its width: halfway along, or at 0.75 for
    // the gold that is sold for gems.
    Sprite& arrow = attachMark(button, kArrow, button.pointAt({arrowX, 1}) + Vec2{0, 40});
    arrow.setName("tutorialArrow");
    arrow.setColor({255, 0, 0});
    arrow.runAction(bobbing());
}

void GuideScreen::markRow()
{
    ModelCell::Cell& row = *tutorialLiftedNode;
    if (step_.mark == GuideStep::NO_MARK)
        return;
    if (step_.mark == GuideStep::GAUGE) {
        // The gauge is always that of the first quest, whichever row the step has lifted. The
        // arrow is attached to the gauge's parent.
        Node& frame = *scene_.rowOf(QUEST_FIRST)->timeGauge->parent();
        Sprite& arrow = attachMark(frame, kArrow, frame.pointAt(kTop));
        arrow.setAnchor(kBottom);
        arrow.runAction(bobbing());
        return;
    }

    // Paying puts the red box level with the value label; the other marks put it 25 higher.
    // `LEVEL` gets the box without an arrow.
    const bool onPay = step_.mark == GuideStep::PAY_WITH_ARROW;
    Sprite& box = attachMark(
        row, "Assets/tutorial/tuto_redbox.png",
        {row.titleLabel->position().x, row.valueLabel->position().y + (onPay ? 0.0f : 25.0f)});
    box.setAnchor(kBottomLeft);
    box.setScale(0.9f);
    if (step_.mark != GuideStep::LEVEL) {
        Sprite& arrow = attachMark(row, kArrow, row.pointAt({0.4f, onPay ? 0.26f : 0.55f}));
        arrow.setRotation(90);
        arrow.setScale(0.7f);
        arrow.runAction(act::forever(act::blink(1, 1)));
    }
}

// Every arrow and box must be made here, since `takeDown` removes only what is listed in `marks_`.
Sprite& GuideScreen::attachMark(Node& parent, std::string_view picture, Vec2 at)
{
    auto mark = parent.addChild(make<Sprite>(picture), {.at = at, .z = Z_SPOTLIGHT});
    marks_.push_back(mark);
    return *mark;
}

// With `times` at 3, the third deed reaches 0 and ends the step. Later deeds go below 0 and don't
// report again, and a step must ask for at least 1. `onDone_` may take this screen down, so
// nothing should follow the call.
void GuideScreen::countDeed()
{
    if (--deedsLeft_ == 0)
        onDone_();
}
