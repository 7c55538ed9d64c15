// The offer wall of the shop's first row. When the player closes it, the whole balance earned there
// is spent and reported, so that the game can grant it as gems.
#pragma once

#include "Classes/OfferWall.h"
#include "Classes/Service.h"

#include <functional>

class OruTapjoy : public Service<OruTapjoy>,
                  tapjoy::TJConnectListener,
                  tapjoy::TJPlacementListener,
                  tapjoy::TJGetCurrencyBalanceListener,
                  tapjoy::TJSpendCurrencyListener {
public:
    enum RESULT : int { RESULT_EARNED = 0, RESULT_NOTHING = 1 };
    using Callback = std::function<void(RESULT)>;

    // Launch.
    static void Connect(std::string_view key);
    static void GetTapjoyActivity(); // the activity answers by giving the SDK its context
    static void SetTapjoyGcmSenderId(std::string_view senderId);

    // Shows the wall and reports once, to the callback of the latest request.
    static void ShowPlacement(std::string_view name, Callback callback);

    // Tracking.
    static void TrackEventPurchase(std::string_view productId, std::string_view currency,
                                   double price, std::string_view campaignId = {});
    static void TrackEvent(std::string_view name);
    static void TrackEvent(std::string_view name, int value);
    static void TrackEvent(std::string_view category, std::string_view name, int value = 0);

    // The gems to grant after RESULT_EARNED.
    int earnedCurrency = 0;

private:
    using Placement = tapjoy::TJPlacement;

    void onRequestFailure(Placement& placement, std::string_view name, int code,
                          std::string_view message) override;
    void onContentReady(Placement& placement, std::string_view name) override;
    void onContentDismiss(Placement& placement, std::string_view name) override;
    void onGetCurrencyBalanceResponse(std::string_view currency, int balance) override;
    void onGetCurrencyBalanceResponseFailure(std::string_view message) override;
    void onSpendCurrencyResponse(std::string_view currency, int balance) override;
    void onSpendCurrencyResponseFailure(std::string_view message) override;

    void reportNoContent();

    Callback placementCallback;
};
