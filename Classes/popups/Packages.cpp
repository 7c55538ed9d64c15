/*
 * Offers a bundle, starts its purchase and hands over what it contains. The offer's button leads
 * through onBuyPackage to startPurchase; once paid, the owed reward opens showReceivePackagePopup,
 * whose OK runs onReceivePackage. E_PACKAGE is cast to E_CASH on the way, so a bundle must have
 * the same number in both.
 */
#include "Classes/popups/Packages.h"

#include "Classes/popups/Popup.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/ShopInfo.h"
#include "Classes/scene/Boosts.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/Clock.h"

using namespace engine;

void HelloWorld::showPackagePopup(E_PACKAGE kind, bool forced)
{
    const Package& package = packageOf(kind);
    if (!forced) {
        const int today = wallClock().localTime().tm_mday;
        if (package.isBought() || package.offerDay.get() == today)
            return;
        // Comes before the day is stored, so an offer put off in waitingOffer_ still counts as not
        // yet shown today.
        if (isPlayerBusy()) {
            waitingOffer_ = kind;
            return;
        }
        package.offerDay.set(today);
    }

    const auto product = static_cast<E_CASH>(kind);
    Popup& popup = openBigPopup(kMediumFrame, BACK_PACKAGE);
    popup.addTitle(GameData::GetCashName(product));
    popup.add(make<Sprite>(package.picture), kCentre);
    popup.addClose(handler(&HelloWorld::onRemovePackage));
    auto buy = popup.addButton(package.buyPicture, popup.byWidth({0.5f, 0.1f}),
                               [this, kind](auto&) { onBuyPackage(kind); });
    buy->setName(std::string(Model::ShopInfo::product(product).id));
}

void HelloWorld::onBuyPackage(E_PACKAGE kind)
{
    onRemovePackage();
    startPurchase(static_cast<E_CASH>(kind));
}

void HelloWorld::showReceivePackagePopup(E_PACKAGE kind)
{
    showRewardPopup("패키지 구매완료!",
                    Language::Trans("패키지를 구매하셨습니다.\n꼭 확인창을 눌러주세요!"),
                    [this, kind] { onReceivePackage(kind); });
}

void HelloWorld::onReceivePackage(E_PACKAGE kind)
{
    const Package& package = packageOf(kind);
    // Also takes the front entry off the owed rewards, so it must run once per purchase.
    settlePurchase(static_cast<E_CASH>(kind));
    package.boughtMark.set(Package::kBought);
    addMoneyGoldGem(GOODS_KEY, std::to_string(package.keys));
    // For the beginner bundle, 600 seconds go to each boost.
    for (const Boost& boost : kBoosts)
        (userInfo().*boost.addSeconds)(package.boostSeconds, true);

    ensureShopTimer();
    reDrawQuest();
    openTab(CASH);
}
