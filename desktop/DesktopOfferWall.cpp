/*
 * Plays the offer wall and its one placement in a single object, with a balance that starts at
 * zero and lives in memory. Connecting, content requests and currency calls leave their answers to
 * post, so the listeners must still exist when those run. createPlacement has to come before
 * requestContent and showContent, which use the listener it sets.
 */
#include "desktop/DesktopOfferWall.h"

#include "Classes/OruUtils.h"
#include "desktop/StandInSheet.h"
#include "engine/Application.h"
#include "engine/Log.h"

using namespace engine;
using namespace tapjoy;

namespace desktop {
namespace {

constexpr std::string_view kCurrency = "gems";

} // namespace

void DesktopOfferWall::connect(std::string_view /*key*/, TJConnectListener& listener)
{
    log("stand-in: the offer wall connects");
    post([&listener] { listener.onConnectSuccess(); });
}

TJPlacement& DesktopOfferWall::createPlacement(std::string_view name, TJPlacementListener& listener)
{
    placementName_ = name;
    placementListener_ = &listener;
    return *this;
}

void DesktopOfferWall::requestContent()
{
    post([this] {
        placementListener_->onRequestSuccess(*this, placementName_);
        placementListener_->onContentReady(*this, placementName_);
    });
}

void DesktopOfferWall::showContent()
{
    const auto question =
        OruUtils::format("オファーを達成したことにして\nダイヤを%d個もらいますか？", kOfferReward);
    // The reward is added before onContentDismiss, so a listener that asks for the balance from
    // there gets it counted: 0 becomes 10.
    showStandInSheet("オファーウォール", question, [this](bool completed) {
        if (completed)
            balance_ += kOfferReward;
        placementListener_->onContentDismiss(*this, placementName_);
    });
    placementListener_->onContentShow(*this, placementName_);
}

void DesktopOfferWall::getCurrencyBalance(TJGetCurrencyBalanceListener& listener)
{
    post([this, &listener] { listener.onGetCurrencyBalanceResponse(kCurrency, balance_); });
}

void DesktopOfferWall::spendCurrency(int amount, TJSpendCurrencyListener& listener)
{
    post([this, amount, &listener] {
        // Checked when the answer runs, not when it is asked for. With 10 gems, two requests for
        // 10 can't both pass: the first leaves 0 and the second fails.
        if (amount > balance_) {
            listener.onSpendCurrencyResponseFailure("the balance is too low");
            return;
        }
        balance_ -= amount;
        listener.onSpendCurrencyResponse(kCurrency, balance_);
    });
}

void DesktopOfferWall::trackPurchase(std::string_view productId, std::string_view currency,
                                     double price, std::string_view /*campaignId*/)
{
    log(OruUtils::format("stand-in: trackPurchase %s %g %s", productId, price, currency));
}

void DesktopOfferWall::trackEvent(std::string_view category, std::string_view name,
                                  std::optional<std::int64_t> value)
{
    // An event without a value is logged like one whose value is 0.
    log(OruUtils::format("stand-in: trackEvent %s %s %d", category, name, value.value_or(0)));
}

} // namespace desktop
