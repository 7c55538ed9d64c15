// A row of a list: a dark bar with an icon, a title and a value line, and on the right a button
// with a price. Each kind of row fills these in and decides when the player can afford its button.
#pragma once

#include "Classes/OruNode/OruMenu.h"
#include "Classes/scene/Look.h"
#include "engine/ScrollView.h"

#include <functional>
#include <vector>

namespace ModelCell {

inline constexpr float kRowHeight = 150;

class Cell : public engine::Node {
public:
    using Hook = std::function<void()>;

    // The button, with its currency icon greyed to match.
    void upgradeBtnEnable(bool enabled);
    // The same at a check of the price, which puts the pictures right even when the state has not
    // changed, by passing through the opposite one: a held button shows its normal picture again,
    // and stays held.
    void reapplyUpgradeEnable(bool enabled);
    static void reapplyEnabled(Button& button, bool enabled);

    // The row's own check of its price. A row that has reached its last level stops it for good.
    void startSchedule();
    void stopSchedule();
    void setScheduled(bool scheduled);

    // Set by the scene: what else must be redrawn after a purchase.
    Hook sceneCallback;
    // Set by the guide, while it waits for a purchase or for a quest's run to start.
    Hook upgradeCallback;
    Hook questStartCallback;

    int level = 0;

    engine::Handle<engine::Node> background;
    engine::Handle<OruNode::OruMenu> menu;
    engine::Handle<Button> iconItem; // disabled, unless a kind gives it an action
    engine::Handle<engine::Sprite> iconSprite;
    engine::Handle<engine::Label> titleLabel;
    engine::Handle<engine::Label> valueLabel;
    engine::Handle<Button> upgradeButton;
    engine::Handle<engine::Label> priceLabel;
    engine::Handle<engine::Label> gainLabel; // what the next level brings; may be null
    engine::Handle<engine::Sprite> coinIcon; // both null on a button without a price
    engine::Handle<engine::Sprite> coinIconDisabled;

protected:
    static constexpr float kEveryFrame = 0;

    // `update` is called every `updateInterval` seconds while the row is scheduled.
    explicit Cell(float updateInterval = kEveryFrame);

    // A hook may reset itself.
    static void notify(const Hook& hook);

    // For rows that update every frame: true five times a second, when the price is due a look.
    bool isCheckDue(float seconds);
    // Likewise: calls `buy` ever faster while the button is held. True once, when a hold that has
    // repeated ends.
    bool repeatWhileHeld(float seconds, const Hook& buy);

    // Changing the layout. The texts start at one margin, at a fraction of the bar's height.
    engine::Vec2 textAt(float heightFraction) const;
    engine::Size textBox() const; // between icon and button
    static void replace(engine::Handle<engine::Label>& label, engine::Handle<engine::Label> by,
                        const engine::Placement& placement);
    void setDescription(std::string text, float fontSize); // words in place of the value
    void addIconCaption(const engine::Handle<engine::Label>& caption, engine::Vec2 edge,
                        engine::Color stripColor = kBackdropColor);
    void setCurrency(E_GOODS goods);
    void showOnlyPrice(std::string price); // one line on the button, beside its currency
    void showOnlyCaption(std::string caption, float fontSize); // words, and no currency
    void showMax();                                            // in place of price and gain

private:
    const float updateInterval_;
    float checkElapsed = 0;
    float holdElapsed = 0;
    float holdInterval;
    bool holdRepeated = false;
};

// Lays rows out from the top of a list, and shows that top.
template <class Row>
void stackRows(engine::ScrollView& list, const std::vector<engine::Handle<Row>>& rows)
{
    float y = static_cast<float>(rows.size()) * kRowHeight;
    list.setContentHeight(y);
    for (const auto& row : rows) {
        y -= kRowHeight;
        row->setPosition({0, y});
        if (!row->parent())
            list.content().addChild(row);
    }
}

} // namespace ModelCell
