#pragma once

#include "engine/core/owner.h"
#include "korrimat/analytics/analytics_network.h"

struct Product;

// What an ad earned, as the back ends are told.
struct ImpressionRevenue {
    std::string item;
    double revenue = 0;
    std::string currency;
    std::string title;
    std::string category;
};

// What a purchase earned, in the player's currency.
struct PurchaseRevenue {
    std::string productId;
    std::string currencyCode;
    double unitPrice = 0;
    std::string receipt;
    std::string signature;
};

// Adapts the SDK's analytics calls to one back end. What a back end has no use for does nothing.
class AbstractAnalytics : public Owner {
public:
    virtual AnalyticsNetwork GetType() const = 0;

    virtual void Init(bool allowPersonalized, bool isNewUser) = 0;
    bool IsInited() const { return isInited; }
    virtual void SetCollectDataAvailable(bool /*isAvailable*/) {}

    virtual void SetUserProperties(const AnalyticsProperties&) {}
    virtual void SetCustomerUserID(const std::string&) {}
    virtual void IncreaseSessionId() {}

    // There is at least the name among the texts.
    virtual void SendEvent(const AnalyticsTexts& texts) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsProperties& properties) = 0;

protected:
    bool isInited = false;
};

// A back end that also counts what each ad and each purchase earned.
class AbstractAnalyticsWithImpressionLevel : public AbstractAnalytics {
public:
    virtual void TrackRevenue(const ImpressionRevenue& impression) = 0;
    virtual void TrackPurchase(const PurchaseRevenue&) {}
    virtual void TrackPurchase(const Product&) {}
};

// A value for the back ends that take only texts. A missing one is the empty text.
std::string ToText(const AnalyticsValue& value);
// The texts after an event's name, as "value", "value 2" and so on.
AnalyticsProperties AsValues(const AnalyticsTexts& texts);
// The first of the texts that is not empty.
std::string FirstGiven(std::initializer_list<std::string> texts);
