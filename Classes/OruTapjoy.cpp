/*
 * Runs a wall request as a chain of SDK calls whose answers come back to the listener methods of
 * the one instance. Content is requested and shown; its dismissal leads to a reading of the
 * balance, which is then spent in full, and only the answer to that spending delivers
 * RESULT_EARNED. Failure answers, content that isn't ready and an empty balance deliver
 * RESULT_NOTHING. The steps share placementCallback and earnedCurrency, so a new request replaces
 * the callback of one still under way.
 */
#include "Classes/OruTapjoy.h"

#include "Classes/Activity.h"

using tapjoy::Tapjoy;

namespace {

void trackEvent(std::string_view category, std::string_view name, std::optional<std::int64_t> value)
{
    if (auto* sdk = Tapjoy::current())
        sdk->trackEvent(category, name, value);
}

} // namespace

void OruTapjoy::Connect(std::string_view key)
{
    // Comes before the SDK is looked up, since the activity's answer is what gives it a context.
    // With no current SDK the connection is skipped without a report.
    GetTapjoyActivity();
    if (auto* sdk = Tapjoy::current())
        sdk->connect(key, getInstance());
}

void OruTapjoy::GetTapjoyActivity()
{
    Activity::call("GetTapjoyActivity");
}

void OruTapjoy::SetTapjoyGcmSenderId(std::string_view senderId)
{
    Activity::call("SetTapjoyGcmSender", {senderId});
}

void OruTapjoy::ShowPlacement(std::string_view name, Callback callback)
{
    auto& self = getInstance();
    // Must be stored before the request: without an SDK, reportNoContent calls it before this
    // method returns.
    self.placementCallback = std::move(callback);
    if (auto* sdk = Tapjoy::current())
        sdk->createPlacement(name, self).requestContent();
    else
        self.reportNoContent();
}

void OruTapjoy::TrackEventPurchase(std::string_view productId, std::string_view currency,
                                   double price, std::string_view campaignId)
{
    if (auto* sdk = Tapjoy::current())
        sdk->trackPurchase(productId, currency, price, campaignId);
}

void OruTapjoy::TrackEvent(std::string_view name)
{
    // No value is nullopt, which stays distinct from a value of 0.
    trackEvent({}, name, std::nullopt);
}

void OruTapjoy::TrackEvent(std::string_view name, int value)
{
    trackEvent({}, name, value);
}

void OruTapjoy::TrackEvent(std::string_view category, std::string_view name, int value)
{
    trackEvent(category, name, value);
}

void OruTapjoy::onRequestFailure(Placement& /*placement*/, std::string_view /*name*/, int /*code*/,
                                 std::string_view /*message*/)
{
    reportNoContent();
}

void OruTapjoy::onContentReady(Placement& placement, std::string_view /*name*/)
{
    if (placement.isContentReady())
        placement.showContent();
    else
        reportNoContent();
}

void OruTapjoy::onContentDismiss(Placement& /*placement*/, std::string_view /*name*/)
{
    Tapjoy::current()->getCurrencyBalance(*this);
}

void OruTapjoy::onGetCurrencyBalanceResponse(std::string_view /*currency*/, int balance)
{
    if (balance <= 0) {
        deliver(placementCallback, RESULT_NOTHING);
        return;
    }
    // Set before the spending, whose answer carries a balance that is ignored. A balance of 30 is
    // kept as 30, and 30 is spent. If the spending fails the amount stays here, so it counts only
    // after RESULT_EARNED.
    earnedCurrency = balance;
    Tapjoy::current()->spendCurrency(balance, *this);
}

void OruTapjoy::onGetCurrencyBalanceResponseFailure(std::string_view /*message*/)
{
    deliver(placementCallback, RESULT_NOTHING);
}

void OruTapjoy::onSpendCurrencyResponse(std::string_view /*currency*/, int /*balance*/)
{
    deliver(placementCallback, RESULT_EARNED);
}

void OruTapjoy::onSpendCurrencyResponseFailure(std::string_view /*message*/)
{
    deliver(placementCallback, RESULT_NOTHING);
}

void OruTapjoy::reportNoContent()
{
    earnedCurrency = 0;
    deliver(placementCallback, RESULT_NOTHING);
}
