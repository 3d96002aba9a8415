#pragma once

#include "korrimat/analytics/analytics_factory.h"

// Keeps the active analytics back ends and passes each call on: user properties to all, an event to those it names,
// and revenue to those that count it.
class AnalyticsManager {
public:
    // Starts the back ends of the queue. The attribution one waits for SetDelayedValues, which knows who is new.
    void SetValues(std::vector<AnalyticsNetwork> queue, bool allowPersonalized);
    void SetDelayedValues(bool isNewUser, bool allowPersonalized);
    // Whether the social network was told to start, and has not done so yet.
    bool IsSocialNetworkStarting() const;
    void SetOptOut(bool allowCollectData);

    // The player.
    void SetUserProperties(const AnalyticsProperties& properties) const;
    void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) const;
    void IncreaseSessionId() const;

    // Events. A target that is not active gets nothing.
    void SendEvent(const AnalyticsTexts& texts, const AnalyticsTargets& targets) const;
    void SendEvent(const std::string& name, const AnalyticsProperties& properties,
                   const AnalyticsTargets& targets) const;
    void PurchaseReceived(const Product& product) const;
    void PurchaseRestored(const Product& product) const;
    void PurchaseFailed(const Product& product) const;

    // Revenue. A missing text is sent as "Null".
    void ImpressionLevelTrackRevenue(ImpressionRevenue impression) const;
    void ImpressionLevelTrackPurchase(PurchaseRevenue purchase) const;
    void ImpressionLevelTrackPurchase(const Product& product) const;

private:
    void Activate(AnalyticsNetwork network, bool allowPersonalized, bool isNewUser);
    std::vector<AbstractAnalytics*> ActiveAmong(const AnalyticsTargets& targets) const;
    std::vector<AbstractAnalyticsWithImpressionLevel*> CountingRevenue() const;

    AnalyticsFactory factory;
    std::vector<AnalyticsNetwork> networksQueue;
    std::vector<AbstractAnalytics*> active; // In the order they were started.
};
