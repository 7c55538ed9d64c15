// The seam to the offer-wall SDK: the few operations that the game uses, and the listeners through
// which they are answered, on the game thread. A platform implements `Tapjoy` and installs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tapjoy {

// A place in the game where offers are shown. The SDK owns it.
class TJPlacement {
public:
    virtual ~TJPlacement() = default;

    virtual void requestContent() = 0;
    virtual bool isContentReady() const = 0;
    virtual void showContent() = 0;
};

class TJConnectListener {
public:
    virtual ~TJConnectListener() = default;

    virtual void onConnectSuccess() {}
    virtual void onConnectFailure() {}
};

// A purchase or a reward that the wall's content asks of the game.
struct ContentRequest {
    std::string_view id;
    std::string_view token;
    std::string_view item;
};

class TJPlacementListener {
public:
    virtual ~TJPlacementListener() = default;

    virtual void onRequestSuccess(TJPlacement& /*placement*/, std::string_view /*name*/) {}
    virtual void onRequestFailure(TJPlacement& placement, std::string_view name, int code,
                                  std::string_view message) = 0;
    virtual void onContentReady(TJPlacement& placement, std::string_view name) = 0;
    virtual void onContentShow(TJPlacement& /*placement*/, std::string_view /*name*/) {}
    virtual void onContentDismiss(TJPlacement& placement, std::string_view name) = 0;
    virtual void onPurchaseRequest(TJPlacement& /*placement*/, std::string_view /*name*/,
                                   const ContentRequest& /*request*/)
    {}
    virtual void onRewardRequest(TJPlacement& /*placement*/, std::string_view /*name*/,
                                 const ContentRequest& /*request*/, int /*quantity*/)
    {}
};

class TJGetCurrencyBalanceListener {
public:
    virtual ~TJGetCurrencyBalanceListener() = default;

    virtual void onGetCurrencyBalanceResponse(std::string_view currency, int balance) = 0;
    virtual void onGetCurrencyBalanceResponseFailure(std::string_view message) = 0;
};

class TJSpendCurrencyListener {
public:
    virtual ~TJSpendCurrencyListener() = default;

    virtual void onSpendCurrencyResponse(std::string_view currency, int balance) = 0;
    virtual void onSpendCurrencyResponseFailure(std::string_view message) = 0;
};

class Tapjoy {
public:
    virtual ~Tapjoy() = default;

    // The SDK in use; null on a platform without one.
    static Tapjoy* current();
    static void install(Tapjoy* sdk);

    // `activity` is the platform's own handle, good for the life of the process.
    virtual void setContext(void* activity) = 0;
    virtual void connect(std::string_view key, TJConnectListener& listener) = 0;
    virtual TJPlacement& createPlacement(std::string_view name, TJPlacementListener& listener) = 0;

    // The currency that the player has earned with offers.
    virtual void getCurrencyBalance(TJGetCurrencyBalanceListener& listener) = 0;
    virtual void spendCurrency(int amount, TJSpendCurrencyListener& listener) = 0;

    // An empty campaign id or category stands for none.
    virtual void trackPurchase(std::string_view productId, std::string_view currency, double price,
                               std::string_view campaignId) = 0;
    virtual void trackEvent(std::string_view category, std::string_view name,
                            std::optional<std::int64_t> value) = 0;
};

} // namespace tapjoy
