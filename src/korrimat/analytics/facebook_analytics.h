#pragma once

#include "korrimat/analytics/abstract_analytics.h"
#include "korrimat/analytics/installation_record.h"

// The social network's back end. It knows only its own standard events, so it sends the player's milestones under
// their names.
class FacebookAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Facebook; }
    void Init(bool allowPersonalized, bool isNewUser) override;

    void SendEvent(const AnalyticsTexts& texts) override { SendEvent(texts.front(), AsValues(texts)); }
    void SendEvent(const std::string& name, const AnalyticsProperties& properties) override;

    void TrackRevenue(const ImpressionRevenue& impression) override;
    using AbstractAnalyticsWithImpressionLevel::TrackPurchase;
    void TrackPurchase(const PurchaseRevenue& purchase) override;

private:
    void SendCustomEvents() const;
    void SendRewardedShown() const;

    InstallationRecord installation{"fb_"};
};
