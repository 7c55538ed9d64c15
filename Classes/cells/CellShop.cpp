/*
 * Sells one shop item, with the item's number deciding how. Items with a gem price go through a
 * question and are then paid and delivered by onBuyGold, or by onUpgrade for boosts. The others
 * open an advertisement, whose answer arrives later in a static callback that works through the
 * scene and not through the row. The two videos share one code path driven by a table of member
 * pointers, and their cooldowns live in the player's record, where update counts them down.
 */
#include "Classes/cells/CellShop.h"

#include "Classes/popups/OwedRewards.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/Boosts.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;
using Model::UserInfo;

namespace ModelCell {
namespace {

// By E_SHOP.
constexpr int kGemPrices[] = {0, 0, 0, 100, 500, 200, 100, 100};
constexpr int kBoostSeconds = 1800;
constexpr int kLargeGoldFactor = 10;

// All that differs between the two videos: their cooldown in the player's record, the answer's
// callback, and the button beside the scene that mirrors the row.
struct Video {
    std::int64_t (UserInfo::*cooldown)() const;
    void (UserInfo::*addCooldown)(std::int64_t, bool save);
    std::function<void()> UserInfo::*onCooldownChanged;
    void (*onResult)(OruFyber::RESULT);
    Handle<Button> HelloWorld::*sideButton;
    Handle<Sprite> HelloWorld::*sideIcon;
    std::string_view readyIcon;
    std::string_view restingIcon;
};
constexpr Video kGemVideo{
    .cooldown = &UserInfo::getTimeVungleBonus,
    .addCooldown = &UserInfo::setTimeVungleBonus,
    .onCooldownChanged = &UserInfo::onVungleBonusChanged,
    .onResult = CellShop::ResultApplovinAdsCallBack,
    .sideButton = &HelloWorld::rewardGemButton,
    .sideIcon = &HelloWorld::rewardGemIcon,
    .readyIcon = "Assets/ui/bottom/menu_btn_diamond.png",
    .restingIcon = "Assets/ui/bottom/menu_btn_diamond_off.png",
};
constexpr Video kGoldVideo{
    .cooldown = &UserInfo::getTimeFreeBonus,
    .addCooldown = &UserInfo::setTimeFreeBonus,
    .onCooldownChanged = &UserInfo::onFreeBonusChanged,
    .onResult = CellShop::ResultUnityAdsCallBack,
    .sideButton = &HelloWorld::rewardGoldButton,
    .sideIcon = &HelloWorld::rewardGoldIcon,
    .readyIcon = "Assets/ui/bottom/menu_btn_coin.png",
    .restingIcon = "Assets/ui/bottom/menu_btn_coin_off.png",
};

// Null for an item that is no video, which callers use as the test.
const Video* videoOf(E_SHOP item)
{
    if (item == SHOP_GEM_VIDEO)
        return &kGemVideo;
    return item == SHOP_GOLD_VIDEO ? &kGoldVideo : nullptr;
}

// The loading screen goes away whatever the result. The scene may be gone by the time the answer
// comes, hence the check; the popup itself waits for the scene's next frame. Results other than a
// watched video lead to the error message.
void finishVideo(OruFyber::RESULT result, void (HelloWorld::*showReward)())
{
    HelloWorld::HideLoading();
    if (HelloWorld* scene = HelloWorld::getInstance())
        scene->nextFrame(result == OruFyber::RESULT_WATCHED ? showReward
                                                            : &HelloWorld::showErrorUnityAds);
}

} // namespace

CellShop::CellShop(E_SHOP item) : Cell(1), cellType(item)
{
    iconSprite->setTexture(numberedPicture("Assets/shop/shop_", item));
    titleLabel->setText(GameData::GetShopName(item));
    setDescription(GameData::GetShopExpain(item), 28);
    drawUpgrade();

    if (isSoldForGems()) {
        setCurrency(GOODS_GEM);
        showOnlyPrice(std::to_string(gemPrice()));
        upgradeButton->setCallback([this](auto&) { onAskPopup(); });
        return;
    }
    const Video* video = videoOf(item);
    const std::string_view picture =
        video ? "Assets/ui/btn_ads_play.png" : "Assets/ui/btn_ads_menu.png";
    upgradeButton->setNormalImage(make<Sprite>(picture));
    upgradeButton->setCallback([this](auto&) { onBuyGold(); });
    showOnlyCaption("", 24);
    if (video) {
        // This hook is stored in the player's record, so it captures the item and not the row, and
        // looks the row up through the scene when it is called.
        userInfo().*video->onCooldownChanged = [item] {
            if (const HelloWorld* scene = HelloWorld::getInstance())
                scene->rowOf(item)->drawFreeTimer();
        };
        drawFreeTimer();
    }
}

// The table starts with item 1, hence the subtraction. A price of 0 marks an item as not sold for
// gems, and isSoldForGems relies on that.
int CellShop::gemPrice() const
{
    return kGemPrices[cellType - 1];
}

// The large offer is ten times the usual amount: 1500 becomes 15000. The video asks for its amount
// with a different flag.
std::string CellShop::goldOnOffer() const
{
    const std::string gold = userInfo().getSecondEarnGold(cellType == SHOP_GOLD_VIDEO, false);
    return cellType == SHOP_GOLD_LARGE ? OruUtils::times(gold, kLargeGoldFactor) : gold;
}

void CellShop::drawUpgrade()
{
    // Relies on the gold items having consecutive numbers. For them the shop text is a pattern
    // that takes the amount, so the constructor's plain description is overwritten here.
    if (cellType >= SHOP_GOLD_VIDEO && cellType <= SHOP_GOLD_LARGE)
        valueLabel->setText(OruUtils::format(GameData::GetShopExpain(cellType),
                                             OruUtils::convertNumberToShort(goldOnOffer())));
}

void CellShop::update(float /*seconds*/)
{
    if (videoOf(cellType))
        countCooldown();
    else
        upgradeBtnEnable(userInfo().getGem() >= gemPrice());
}

// Each call takes one second off the stored cooldown, so update has to come once a second. With 2
// left it shows 2 and stores 1, then shows 1 and stores 0, and the next call finds the video
// ready. Nothing is taken off at 0.
void CellShop::countCooldown()
{
    const Video& video = *videoOf(cellType);
    const std::int64_t seconds = (userInfo().*video.cooldown)();
    const bool ready = seconds <= 0;
    if (ready)
        reapplyUpgradeEnable(true);
    else
        upgradeBtnEnable(false);
    priceLabel->setVisible(!ready);
    if (!ready) {
        priceLabel->setText(OruUtils::clockText(seconds));
        (userInfo().*video.addCooldown)(-1, true);
    }

    // The scene is used without a check, so a video's row may only be updated while the scene
    // exists.
    const HelloWorld& scene = *HelloWorld::getInstance();
    (scene.*video.sideButton)->setEnabled(ready);
    (scene.*video.sideIcon)->setTexture(ready ? video.readyIcon : video.restingIcon);
}

void CellShop::onAskPopup()
{
    if (upgradeCallback) // the guide has asked already
        onBuyGold();
    else
        HelloWorld::getInstance()->showAskPopupShop(*this);
}

// Gems are counted again at the moment of paying, as they may have changed since the question was
// asked. setGem takes a difference, so a price of 500 is passed as -500.
bool CellShop::payGems() const
{
    if (userInfo().getGem() < gemPrice())
        return false;
    SoundManager::SoundEffectStart(kRewardSound);
    userInfo().setGem(-gemPrice());
    return true;
}

// A boost passes through without effect: isBoost is tested before payGems, so no gems leave the
// player here.
void CellShop::onBuyGold()
{
    if (cellType == SHOP_OFFER_WALL) {
        SoundManager::SoundEffectStart(kClickSound);
        // Resumed in ResultTapJoyAdsCallBack, whatever the answer is.
        SoundManager::SoundBgmPause();
        HelloWorld::ShowLoading();
        OruTapjoy::ShowPlacement("placement_ads", ResultTapJoyAdsCallBack);
    } else if (const Video* video = videoOf(cellType)) {
        // The cooldown is read afresh, because the button's state is only as recent as the last
        // update.
        if ((userInfo().*video->cooldown)() > 0)
            return;
        HelloWorld::ShowLoading();
        OruFyber::ShowRewardVideo(video->onResult);
    } else if (!isBoost() && payGems()) {
        HelloWorld::getInstance()->addMoneyGoldGem(GOODS_GOLD, goldOnOffer());
        notify(upgradeCallback);
    }
}

// Does nothing for items other than boosts. boostSoldAs picks the counter in the player's record
// that receives the 1800 seconds.
void CellShop::onUpgrade()
{
    if (!isBoost() || !payGems())
        return;
    (userInfo().*boostSoldAs(cellType).addSeconds)(kBoostSeconds, true);
    notify(sceneCallback);
}

void CellShop::ResultApplovinAdsCallBack(OruFyber::RESULT result)
{
    finishVideo(result, &HelloWorld::showReceiveVunglePopup);
}

void CellShop::ResultUnityAdsCallBack(OruFyber::RESULT result)
{
    finishVideo(result, &HelloWorld::showReceiveAdsPopup);
}

// The music and the loading screen are restored before the result is looked at, so a failed visit
// restores them too. Gems earned are booked as an owed reward and not added to the player's gems
// here.
void CellShop::ResultTapJoyAdsCallBack(OruTapjoy::RESULT result)
{
    SoundManager::SoundBgmResume();
    HelloWorld::HideLoading();
    if (result == OruTapjoy::RESULT_EARNED)
        HelloWorld::oweReward(
            {OwedReward::OFFER_WALL, GOODS_GEM, OruTapjoy::getInstance().earnedCurrency});
}

} // namespace ModelCell
