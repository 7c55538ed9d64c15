/*
 * Fills a shop row from the product's data and sends a tap either to the store or to a package's
 * offer. The row is never scheduled here, as its price is not checked against gold or gems.
 */
#include "Classes/cells/CellCash.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/ShopInfo.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;

namespace ModelCell {

CellCash::CellCash(E_CASH product) : cellType(product)
{
    const auto& info = Model::ShopInfo::product(product);
    iconSprite->setTexture(numberedPicture("Assets/shop/cash_", product));
    titleLabel->setText(GameData::GetCashName(product));
    setDescription(OruUtils::format(GameData::GetCashExpain(product), info.gems), 28);
    if (product >= CASH_GEM_POUCH && product <= CASH_GEM_MINE)
        iconItem->addChild(make<Sprite>(numberedPicture("Assets/shop/cash_discount_", product)),
                           {iconItem->pointAt(kTopLeft), Vec2{0.3f, 0.8f}});
    // The speed picture starts at a later product than the discount picture, and both end at the
    // same one.
    if (product >= CASH_GEM_HEAP && product <= CASH_GEM_MINE)
        background->addChild(make<Sprite>(numberedPicture("Assets/shop/cash_speed_", product)),
                             {background->pointAt({0.5f, 0.35f}), kLeft});

    showOnlyPrice(std::string(info.displayPrice));
    coinIcon->setTexture("Assets/ui/icon_yen.png");
    coinIcon->setScale(1);
    upgradeButton->setCallback([this](auto&) { onBuy(); });
}

void CellCash::onBuy()
{
    // Taps are ignored while the shop is busy.
    if (Model::ShopInfo::getInstance()->busy)
        return;
    SoundManager::SoundEffectStart(kUpgradeSound);
    // The cast relies on both enums using the same numbers for packages.
    if (cellType >= CASH_PACKAGE_BEGINNER)
        HelloWorld::getInstance()->showPackagePopup(static_cast<E_PACKAGE>(cellType), true);
    else
        HelloWorld::startPurchase(cellType);
}

} // namespace ModelCell
