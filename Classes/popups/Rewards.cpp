// Store purchases, and the popups that hand over what a purchase, a video or the offer wall earned.
#include "Classes/OruAppsFlyer.h"
#include "Classes/OruTapjoy.h"
#include "Classes/popups/OwedRewards.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/ShopInfo.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/Random.h"

#include <algorithm>

using namespace engine;
using Model::ShopInfo;

namespace {

// Seconds of move boost that come with a gem pack, by E_CASH.
constexpr int kPackBoostSeconds[] = {0, 0, 0, 3600, 7200, 18000};
constexpr int kGoldVideoCooldown = 900;
constexpr int kGemVideoCooldown = 3600;
constexpr int kVideoBoostSeconds = 60;

struct GemDraw {
    // The highest roll that still gives these gems; the lowest is one above the entry before.
    int upToRoll; // of 1 to 100
    int gems;
};
// Chances of 60, 25, 10 and 5 in 100. The rolls must rise and end at 100, because drawVideoGems
// takes the first entry that fits and uses it without asking whether one was found.
constexpr GemDraw kVideoGems[] = {{60, 40}, {85, 80}, {95, 120}, {100, 160}};

int drawVideoGems()
{
    // A roll of 86 passes 60 and 85 and stops at 95, which gives 120 gems.
    const int roll = randomInt(1, 100);
    return std::ranges::find_if(kVideoGems, [roll](GemDraw draw) { return roll <= draw.upToRoll; })
        ->gems;
}

std::string videoGold()
{
    return userInfo().getSecondEarnGold(true, false);
}

} // namespace

void HelloWorld::startPurchase(E_CASH product)
{
    ShopInfo& shop = *ShopInfo::getInstance();
    shop.setShopInfo(ShopInfo::product(product).id);
    // Kept here because the callback gets a bare RESULT that doesn't name the product.
    shop.purchaseKind = product;
    shop.busy = true;
    ShowLoading();
    OruGooglePlay::Purchase(shop.getShopInfo()->productId, ResultInAppPurchase);
}

void HelloWorld::ResultInAppPurchase(OruGooglePlay::RESULT result)
{
    ShopInfo& shop = *ShopInfo::getInstance();
    HideLoading();
    // Any other result owes nothing; the loading display and the busy mark are cleared either way.
    if (result == OruGooglePlay::RESULT_PURCHASED)
        oweReward({OwedReward::PURCHASE, shop.purchaseKind});
    shop.busy = false;
}

void HelloWorld::oweReward(const OwedReward& reward)
{
    // Written down before the scene is looked up, so a reward that arrives without a scene stays
    // in the queue. The popup opens in the next frame, not within this call.
    OwedRewards::add(reward);
    if (HelloWorld* scene = getInstance())
        scene->nextFrame(&HelloWorld::showOwedReward);
}

// Waits its turn while another small popup is open.
void HelloWorld::showOwedReward()
{
    // Reads the front entry but leaves it in the queue until OK is pressed, so a game that ends
    // before that still owes it.
    const auto reward = currentPopup ? std::nullopt : OwedRewards::first();
    if (!reward)
        return;
    if (reward->source == OwedReward::COUPON)
        showReceiveCouponPopup(static_cast<E_GOODS>(reward->what), reward->amount);
    else if (reward->source == OwedReward::OFFER_WALL)
        showReceiveTnkPopup(reward->amount);
    else if (reward->what >= CASH_PACKAGE_BEGINNER)
        showReceivePackagePopup(static_cast<E_PACKAGE>(reward->what));
    else
        showReceivePurchasePopup(static_cast<E_CASH>(reward->what));
}

std::string HelloWorld::gainedText(E_GOODS goods, std::string_view amount)
{
    switch (goods) {
    case GOODS_GOLD:
        // Only gold is shortened; keys and gems are written out in full.
        return OruUtils::convertNumberToShort(amount) + Language::Trans("코인을 획득하셨습니다!");
    case GOODS_KEY:
        return std::string(amount) + Language::Trans("열쇠를 획득하셨습니다!");
    case GOODS_GEM:
        return std::string(amount) + Language::Trans("보석을 획득하셨습니다!");
    }
    return std::string(amount); // a coupon may name goods that this version does not know
}

void HelloWorld::showRewardPopup(std::string_view titleKey, std::string text,
                                 std::function<void()> grant, std::string_view sound)
{
    Popup& popup = openSmallPopup(kSmallFrame);
    popup.addTitle(Language::Trans(titleKey));
    popup.addText(std::move(text), 32, {0.5f, 0.55f});
    // The order matters. Closing first frees the place that showOwedReward checks, and the grant
    // of a queued reward takes the front entry off, so the last call finds the next one and not
    // the same one again. Video rewards are not queued, but their OK lets a waiting one through as
    // well. The sound is held as a view until then, so callers must pass text that lives that
    // long.
    popup.addOk([this, sound, grant = std::move(grant)](auto&) {
        closeSmallPopup();
        SoundManager::SoundEffectStart(sound);
        grant();
        showOwedReward();
    });
}

void HelloWorld::showReceivePurchasePopup(E_CASH product)
{
    const std::string gems = std::to_string(ShopInfo::product(product).gems);
    showRewardPopup("보석 구매완료!", gainedText(GOODS_GEM, gems),
                    [this, product] { onReceivePurchase(product); });
}

void HelloWorld::onReceivePurchase(E_CASH product)
{
    settlePurchase(product);
    // Product numbers start at 1: product 4 reads index 3 and gets 3600 seconds, while products 1
    // to 3 get 0. The table has six places; showOwedReward sends packages down another path.
    userInfo().setTimeMoveBonus(kPackBoostSeconds[product - 1], true);
    startCashMoveTimer(product);
}

// What every product comes with: its gems, and the reports.
void HelloWorld::settlePurchase(E_CASH product)
{
    const auto& info = ShopInfo::product(product);
    // The entry leaves the queue in the same call that adds the gems. This relies on the reward
    // being granted standing at the front; those that arrive while its popup is open are appended
    // behind it.
    OwedRewards::removeFirst();
    addMoneyGoldGem(GOODS_GEM, std::to_string(info.gems));
    OruAppsFlyer::TrackEventPurchase(info.id, info.displayPrice, "JPY");
    OruTapjoy::TrackEventPurchase(info.id, "JPY", info.price);
}

void HelloWorld::showReceiveTnkPopup(std::int64_t gems)
{
    showRewardPopup("보석 충전완료!", gainedText(GOODS_GEM, std::to_string(gems)),
                    [this, gems] { onReceiveTnk(gems); });
}

void HelloWorld::onReceiveTnk(std::int64_t gems)
{
    // An offer wall reward is no store product and skips settlePurchase, so it has to take its
    // entry off the queue itself.
    OwedRewards::removeFirst();
    addMoneyGoldGem(GOODS_GEM, std::to_string(gems));
}

void HelloWorld::showReceiveAdsPopup()
{
    showRewardPopup("코인획득!", gainedText(GOODS_GOLD, videoGold()), [this] { onReceiveAds(); });
}

void HelloWorld::onReceiveAds()
{
    userInfo().setTimeFreeBonus(kGoldVideoCooldown, true);
    addMoneyGoldGem(GOODS_GOLD, videoGold());
    grantVideoBoost();
}

void HelloWorld::showReceiveVunglePopup()
{
    // Drawn once, when the popup opens, and captured, so the gems named in the text are the ones
    // granted.
    const int gems = drawVideoGems();
    showRewardPopup("보석 충전완료!", gainedText(GOODS_GEM, std::to_string(gems)),
                    [this, gems] { onReceiveVungle(gems); });
}

void HelloWorld::onReceiveVungle(int gems)
{
    userInfo().setTimeVungleBonus(kGemVideoCooldown, true);
    addMoneyGoldGem(GOODS_GEM, std::to_string(gems));
    grantVideoBoost();
}

void HelloWorld::grantVideoBoost()
{
    // Owning the costume is enough, worn or not. Videos for gold and for gems both come through
    // here.
    if (!userInfo().owns(Costume::AttackBoostFromVideos))
        return;
    userInfo().setTimeAttackBonus(kVideoBoostSeconds, true);
    ensureShopTimer();
}

void HelloWorld::showErrorUnityAds()
{
    closeBigPopup(BACK_AD_ERROR); // Back may have opened the quit question during the video
    Popup& popup = openSmallPopup(kSmallFrame);
    popup.addTitle(Language::Trans("광고 출력 실패"), 24);
    popup.addText(Language::Trans("1. 인터넷 연결이 안된 경우\n2. 광고 물량이 소진 된 경우\n\n"
                                  "시간을 두고 다시 시도해 주세요"),
                  28, {0.5f, 0.55f});
    popup.addOk(handler(&HelloWorld::onAdErrorConfirmed));
}
