// An offer-wall SDK for tests, installed while it lives. It answers at once, as it is told to.
#pragma once

#include "Classes/OfferWall.h"
#include "Classes/OruUtils.h"

// Plays both the SDK and its one placement: createPlacement hands back the object itself and keeps
// the listener, and requestContent and showContent call that listener before they return. A
// placement must therefore be created before content is requested or shown, since listener_ is
// null until then. A test sets `failure` and `balance` beforehand and reads `contexts` and `calls`
// afterwards.
class FakeOfferWall : public tapjoy::Tapjoy, tapjoy::TJPlacement {
public:
    // Content is the odd one: the request still ends in onContentReady, but isContentReady then
    // says false.
    enum class Failure { None, Request, Content, Balance, Spending };

    FakeOfferWall() { install(this); }
    ~FakeOfferWall() override { install(nullptr); }

    Failure failure = Failure::None;
    int balance = 0;
    std::vector<void*> contexts;
    std::vector<std::string> calls;

private:
    void setContext(void* activity) override { contexts.push_back(activity); }
    void connect(std::string_view key, tapjoy::TJConnectListener&) override
    {
        // The count shows whether setContext came before connect: after one setContext the entry
        // ends in "with 1 contexts".
        calls.push_back(OruUtils::format("connect %s with %d contexts", key, contexts.size()));
    }
    TJPlacement& createPlacement(std::string_view, tapjoy::TJPlacementListener& listener) override
    {
        listener_ = &listener;
        return *this;
    }
    void requestContent() override
    {
        if (failure == Failure::Request)
            listener_->onRequestFailure(*this, "", 1, "");
        else
            listener_->onContentReady(*this, "");
    }
    bool isContentReady() const override { return failure != Failure::Content; }
    void showContent() override
    {
        calls.emplace_back("show");
        listener_->onContentDismiss(*this, "");
    }
    void getCurrencyBalance(tapjoy::TJGetCurrencyBalanceListener& listener) override
    {
        if (failure == Failure::Balance)
            listener.onGetCurrencyBalanceResponseFailure("");
        else
            listener.onGetCurrencyBalanceResponse("", balance);
    }
    void spendCurrency(int amount, tapjoy::TJSpendCurrencyListener& listener) override
    {
        // Noted before the outcome is chosen, so a refused spending is in `calls` too.
        calls.push_back(OruUtils::format("spend %d", amount));
        // Only a success lowers the balance: with 100, spending 30 answers 70 and leaves 70 for
        // the next query.
        if (failure == Failure::Spending)
            listener.onSpendCurrencyResponseFailure("");
        else
            listener.onSpendCurrencyResponse("", balance -= amount);
    }
    void trackPurchase(std::string_view productId, std::string_view currency, double price,
                       std::string_view) override
    {
        calls.push_back(OruUtils::format("purchase %s %s %g", productId, currency, price));
    }
    void trackEvent(std::string_view category, std::string_view name,
                    std::optional<std::int64_t> value) override
    {
        // An event without a value is written with -1.
        calls.push_back(OruUtils::format("event %s/%s %d", category, name, value.value_or(-1)));
    }

    tapjoy::TJPlacementListener* listener_ = nullptr;
};
