/*
 * Shows one costume and derives its state from the player's record on each request instead of
 * keeping a copy. While it is for sale the schedule keeps the button in step with the gems; a tap
 * then asks the costume scene, which completes the purchase through requestCostumeBuyData. Buying
 * and wearing both end in wear, which changes the record, saves it and reports the change.
 */
#include "Classes/costume/CellCostume.h"

#include "Classes/costume/CostumeScene.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Player.h"

using namespace engine;

CellCostume::CellCostume(const Model::CostumeInfo& info) : costume(info)
{
    iconSprite->setTexture(iconOf(info.part, info.number));
    titleLabel->setText(info.title);
    replace(valueLabel, textLabel(info.description, 21), {textAt(0.09f), kBottomLeft});
    valueLabel->setBox({0.45f * width(), height() / 2});
    valueLabel->setVerticalAlign(VerticalAlign::Middle);
    setCurrency(GOODS_GEM);
    showOnlyPrice(info.price);
    upgradeButton->setCallback([this](auto&) { onUpgrade(); });
    startSchedule();
    drawCostume();
}

std::string CellCostume::iconOf(E_COSTUME part, int number)
{
    // Must follow the order of E_COSTUME from COSTUME_HEAD on. Head number 3 gives head_03.
    constexpr std::string_view kParts[] = {"head", "body", "cape", "hand", "foot", "jewel"};
    return OruUtils::format("Assets/costume/equip/%s_%02d.png", kParts[part - COSTUME_HEAD],
                            number);
}

CellCostume::State CellCostume::costumeState() const
{
    // Has to be asked in this order: what is worn comes first, then what is owned, and only an
    // owned jewel is turned from OWNED into WORN.
    if (userInfo().costumeCurrentEquip[costume.part] == costume.number)
        return WORN;
    if (!userInfo().costumeHave[costume.number][costume.part])
        return FOR_SALE;
    return costume.part == COSTUME_JEWEL ? WORN : OWNED;
}

bool CellCostume::isAffordable() const
{
    return userInfo().getGem() >= OruUtils::toInt(costume.price);
}

void CellCostume::update(float /*seconds*/)
{
    reapplyUpgradeEnable(isAffordable());
}

void CellCostume::drawCostume()
{
    const State state = costumeState();
    if (state == FOR_SALE) {
        // Sets the button at once instead of waiting for the next scheduled check.
        update(0);
        return;
    }
    stopSchedule();
    showOnlyCaption(state == WORN ? Language::Trans("장착중") : Language::Trans("장착하기"), 28);
    upgradeBtnEnable(state == OWNED);
}

void CellCostume::onUpgrade()
{
    SoundManager::SoundEffectStart(kClickSound);
    if (costumeState() == FOR_SALE)
        CostumeScene::getInstance()->showAskBuyCostume(*this);
    else
        wear();
}

// State and gems are tested again, because either may have changed while the question was open.
void CellCostume::requestCostumeBuyData()
{
    if (costumeState() != FOR_SALE || !isAffordable())
        return;
    userInfo().setGem(-OruUtils::toInt(costume.price));
    wear();
}

// Also marks the costume as owned, which is what completes a purchase. No row is redrawn here,
// though the one worn before changes as well; that is left to `changeCallback`.
void CellCostume::wear()
{
    userInfo().costumeCurrentEquip[costume.part] = costume.number;
    userInfo().costumeHave[costume.number][costume.part] = true;
    DataManager::saveCostume();
    notify(changeCallback);
}
