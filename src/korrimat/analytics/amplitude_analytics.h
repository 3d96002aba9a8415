#pragma once

#include "korrimat/analytics/abstract_analytics.h"

#include <optional>

// The product-analytics back end: events, user properties and revenue.
class AmplitudeAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    // Properties for the next revenue event only, such as the offer that a video was watched for.
    static void SetImpressionEventData(AnalyticsProperties parameters);

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Amplitude; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override;

    void SetUserProperties(const AnalyticsProperties& properties) override;
    void IncreaseSessionId() override;

    void SendEvent(const AnalyticsTexts& texts) override;
    void SendEvent(const std::string& name, const AnalyticsProperties& properties) override;

    void TrackRevenue(const ImpressionRevenue& impression) override;
    void TrackPurchase(const PurchaseRevenue& purchase) override;
    void TrackPurchase(const Product& product) override;
    // Sends what the stored ImpressionRevenuePack has gathered as one entry, and empties it.
    void SendRevenuePack();

private:
    void SendRevenueWith(const std::string& title, double revenue, int quantity);
    void SetPlayingDays();

    std::optional<int64_t> daysOfPlaying;
};
