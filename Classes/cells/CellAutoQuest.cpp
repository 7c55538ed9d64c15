/*
 * Sells auto mode for the quests in order, with one button for gold and one for gems. nextQuest
 * derives the quest on offer from the player's record, so the row keeps no copy of it, and price,
 * name and buttons move on as soon as the record does. update, once a second while scheduled, sets
 * both buttons; onUpgrade pays, advances the record and redraws.
 */
#include "Classes/cells/CellAutoQuest.h"

#include "Classes/cells/CellQuest.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace ModelCell {
namespace {

constexpr int kGemPrice = 200;
constexpr Color kFixedRowColor{42, 58, 69};

// One past the last quest once all are on auto.
E_QUEST nextQuest()
{
    return static_cast<E_QUEST>(userInfo().getQuestAuto() + 1);
}

// A second level costing 50 makes a full price of 5000, from which the player's sale rate is then
// taken. The gem price gets no such discount.
std::string discountedGoldPrice()
{
    return OruUtils::minusPercent(CellAutoQuest::goldPrice(), userInfo().getBuySaleRate());
}

bool canBuyWith(E_GOODS currency)
{
    // The range test must come first, since nextQuest can lie one past the last quest. A quest not
    // yet unlocked blocks the sale for either currency.
    if (nextQuest() > QUEST_LAST || !userInfo().getQuest(nextQuest()))
        return false;
    return currency == GOODS_GOLD ? hasGold(discountedGoldPrice())
                                  : userInfo().getGem() >= kGemPrice;
}

Handle<Label> addPrice(Button& button, Color color)
{
    return button.addChild(numberLabel("", 32, color),
                           {button.pointAt({0.5f, 0.3f}), Vec2{0.5f, 0.45f}});
}

} // namespace

CellAutoQuest::CellAutoQuest() : Cell(1)
{
    addChild(make<TouchShield>(size()), {.z = -1})->setName("touchBlocker");
    background->setColor(kFixedRowColor);
    titleLabel->setText(Language::Trans("자동 퀘스트 진행"));
    setDescription("", 26);

    // The position is read before the button goes, and it marks the right edge of the new gold
    // button. With that edge at 600 and a button 120 wide, the gem button ends at 470.
    const float right = upgradeButton->position().x;
    // The coin pictures and the gain label were children of this button. That is why the row
    // switches its buttons with reapplyEnabled and not with upgradeBtnEnable, which works on the
    // coin pictures.
    upgradeButton->removeFromParent();
    upgradeButton = addPayButton("GOLD", "Assets/ui/btn_auto_coin", right);
    upgradeButton->setCallback([this](auto&) { onUpgrade(GOODS_GOLD); });
    priceLabel = addPrice(*upgradeButton, kAccentColor);
    gemButton =
        addPayButton("GEM", "Assets/ui/btn_auto_jewel", right - upgradeButton->width() - 10);
    gemButton->setCallback([this](auto&) { onAskPopup(); });
    gemPriceLabel = addPrice(*gemButton, kGemColor);
    drawUpgrade();
}

Handle<Button> CellAutoQuest::addPayButton(std::string name, std::string_view pictures, float right)
{
    auto button = pictureButton(std::string(pictures) + "_on.png");
    button->setDisabledImage(make<Sprite>(std::string(pictures) + "_off.png"));
    button->setName(std::move(name));
    return menu->addChild(button, {Vec2{right, background->height() / 2}, kRight});
}

// A hundred times what the quest's second level costs.
std::string CellAutoQuest::goldPrice()
{
    return OruUtils::bigMulNum("100", GameData::GetQuestUpgradeMoney(nextQuest(), 1));
}

void CellAutoQuest::update(float /*seconds*/)
{
    reapplyEnabled(*upgradeButton, canBuyWith(GOODS_GOLD));
    // While the guide waits for the gold button, the question would open under its darkness.
    reapplyEnabled(*gemButton, canBuyWith(GOODS_GEM) && !upgradeCallback);
}

void CellAutoQuest::onAskPopup()
{
    HelloWorld::getInstance()->showAskPopupAutoQuest(*this);
}

void CellAutoQuest::onUpgrade(E_GOODS currency)
{
    // Tested again at the moment of payment, because gold, gems or the quest on offer may have
    // changed since the button was last set.
    if (!canBuyWith(currency))
        return;
    SoundManager::SoundEffectStart(kUpgradeSound);
    // Payment must precede setQuestAuto. Once the record moves on, nextQuest names the following
    // quest and the gold price would be that one's.
    if (currency == GOODS_GOLD)
        payGold(discountedGoldPrice());
    else
        userInfo().setGem(-kGemPrice);
    userInfo().setQuestAuto(nextQuest(), true);

    drawUpgrade();
    notify(sceneCallback);
    // The guide waits for the gold button, so a purchase with gems leaves its hook alone.
    if (currency == GOODS_GOLD)
        notify(upgradeCallback);
}

void CellAutoQuest::drawUpgrade()
{
    const bool soldOut = nextQuest() > QUEST_LAST;
    valueLabel->setText(GameData::GetQuestName(nextQuest()));
    // There is no quest past the last, so the sold-out row keeps the last quest's icon.
    iconSprite->setTexture(CellQuest::iconOf(soldOut ? QUEST_LAST : nextQuest()));
    priceLabel->setText(soldOut ? "MAX" : OruUtils::convertNumberToShort(discountedGoldPrice()));
    gemPriceLabel->setText(soldOut ? "MAX" : std::to_string(kGemPrice));
    // Sets the buttons at once instead of at the next second. When all is sold it also disables
    // both, which has to happen before the schedule stops.
    update(0);
    if (soldOut)
        stopSchedule();
}

} // namespace ModelCell
