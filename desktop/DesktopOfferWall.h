// An offer wall with one offer, which the player completes by saying so. Like the real one, it
// answers every request later, with the next frame.
#pragma once

#include "Classes/OfferWall.h"

#include <string>

namespace desktop {

class DesktopOfferWall : public tapjoy::Tapjoy, tapjoy::TJPlacement {
public:
    static constexpr int kOfferReward = 10;

    void setContext(void* /*activity*/) override {}
    void connect(std::string_view key, tapjoy::TJConnectListener& listener) override;
    tapjoy::TJPlacement& createPlacement(std::string_view name,
                                         tapjoy::TJPlacementListener& listener) override;
    void getCurrencyBalance(tapjoy::TJGetCurrencyBalanceListener& listener) override;
    void spendCurrency(int amount, tapjoy::TJSpendCurrencyListener& listener) override;
    void trackPurchase(std::string_view productId, std::string_view currency, double price,
                       std::string_view campaignId) override;
    void trackEvent(std::string_view category, std::string_view name,
                    std::optional<std::int64_t> value) override;

private:
    // The wall is its own and only placement.
    void requestContent() override;
    bool isContentReady() const override { return true; }
    void showContent() override;

    std::string placementName_;
    tapjoy::TJPlacementListener* placementListener_ = nullptr;
    int balance_ = 0;
};

} // namespace desktop
