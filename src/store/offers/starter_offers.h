#pragma once

#include "store/offers/abstract_offer_purchase.h"

// The starter offer: no ads and a pack of diamonds, beside the price that they would have otherwise.
class FirstOfferPurchasePopup : public AbstractOfferPurchasePopup {
public:
    void Fields(Binder& b) override;

    // What a price was before the sale, written as the shop writes `priceText`. Empty when there is no price.
    static std::string OldPrice(double price, std::string_view priceText, std::string_view currencyCode);

private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    void StopTimer() override;
    Vec2 GetPositionPurchaseButton() const override;
    void SetPurchaseButtonAsActive() override;
    std::string GetTimerString(TimeLeft timeLeft) const override;

    void OnStart() override;
    void RefreshOldPrice();

    Ref<StoreElem> storeElem;
    Ref<Text> oldPriceText;
    Ref<Node> saleTransform;
};

class FirstOfferPurchaseTab : public AbstractOfferPurchaseTab {
private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    bool IsNoAds() const override;
    void OnStopTimer() override;
    void OpenOfferPopup() override;
};

// The second offer, which no tab leads to.
class SecondOfferPurchasePopup : public AbstractOfferPurchasePopup {
private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    void StopTimer() override;
    Vec2 GetPositionPurchaseButton() const override { return Vec2(0); }
    void SetPurchaseButtonAsActive() override {}
    std::string GetTimerString(TimeLeft timeLeft) const override;
};

class SecondOfferPurchaseTab : public AbstractOfferPurchaseTab {
private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    bool IsNoAds() const override { return false; }
    void OnStopTimer() override;
    void OpenOfferPopup() override {}
};
