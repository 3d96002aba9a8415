#pragma once

#include "events/offers/event_offer_purchases_controller.h"
#include "store/offers/abstract_offer_purchase.h"

// The popup of one of a season's offers. Its layout is <Layout use="events/offers/window"> with the popup's element.
// Its title is the running event's own (key "<prefix>.EventOffer.First.Title", and so on), since the events' moneys
// have names of their own.
class EventOfferPopup : public AbstractOfferPurchasePopup {
public:
    void Fields(Binder& b) override;

protected:
    explicit EventOfferPopup(EventOffer offer) : offer(offer) {}

private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    void StopTimer() override;
    Vec2 GetPositionPurchaseButton() const override;
    void SetPurchaseButtonAsActive() override;
    std::string GetTimerString(TimeLeft timeLeft) const override;

    void Initializing() override;
    void OnStart() override;

    Ref<Text> title;
    Ref<Text> amberCount;
    Ref<Node> saleTransform;

    const EventOffer offer;
};

class EventFirstOfferPopup : public EventOfferPopup {
public:
    EventFirstOfferPopup() : EventOfferPopup(EventOffer::First) {}
};

class EventSecondOfferPopup : public EventOfferPopup {
public:
    EventSecondOfferPopup() : EventOfferPopup(EventOffer::Second) {}
};

// The tab of an offer on the event's planet, which counts it down and reopens its popup.
class EventOfferTab : public AbstractOfferPurchaseTab {
protected:
    explicit EventOfferTab(EventOffer offer) : offer(offer) {}

private:
    std::shared_ptr<TimerObject> GetTimer() const override;
    bool IsNoAds() const override;
    void OnStopTimer() override;
    void OpenOfferPopup() override;

    const EventOffer offer;
};

class EventFirstOfferTab : public EventOfferTab {
public:
    EventFirstOfferTab() : EventOfferTab(EventOffer::First) {}
};

class EventSecondOfferTab : public EventOfferTab {
public:
    EventSecondOfferTab() : EventOfferTab(EventOffer::Second) {}
};
