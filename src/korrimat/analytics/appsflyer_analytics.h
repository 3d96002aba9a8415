#pragma once

#include "korrimat/analytics/abstract_analytics.h"
#include "korrimat/analytics/installation_record.h"

// The attribution back end: where installs come from, and what they go on to earn. It sends launches, the return on
// the second day and round numbers of watched videos by itself.
class AppsflyerAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    // Whether the player came by installing rather than by updating. Once marked, a device stays so.
    static bool IsNewAppsFlyerUser();
    static void MarkNewUser();

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::AppsFlyer; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetCustomerUserID(const std::string& id) override;

    // An event that has the name of one of the back end's own is dropped.
    void SendEvent(const AnalyticsTexts& texts) override { SendEvent(texts.front(), AsValues(texts)); }
    void SendEvent(const std::string& name, const AnalyticsProperties& properties) override;
    void TrackRevenue(const ImpressionRevenue& impression) override;

private:
    void SendCustomEvents() const;
    void SendRewardedShown() const;

    InstallationRecord installation{"af_"};
};
