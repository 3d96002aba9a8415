#pragma once

#include "korrimat/analytics/amplitude_analytics.h"
#include "korrimat/analytics/appsflyer_analytics.h"
#include "korrimat/analytics/facebook_analytics.h"

// The publisher's own back end, which takes events as texts. It is the only one that needs no consent.
class KorrimatAnalytics : public AbstractAnalytics {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Korrimat; }
    void Init(bool allowPersonalized, bool isNewUser) override;

    void SendEvent(const AnalyticsTexts& texts) override;
    void SendEvent(const std::string& name, const AnalyticsProperties& properties) override;
};

// Stands for every network that the SDK has no adaptor for, and only writes to the log.
class DummyAnalytics : public AbstractAnalytics {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Dummy; }
    void Init(bool, bool) override { isInited = true; }

    void SetUserProperties(const AnalyticsProperties&) override;
    void SendEvent(const AnalyticsTexts& texts) override;
    void SendEvent(const std::string& name, const AnalyticsProperties&) override { SendEvent(AnalyticsTexts{name}); }
};

// Holds the one back end of each network.
class AnalyticsFactory {
public:
    AbstractAnalytics& GetWrapperFor(AnalyticsNetwork network);

private:
    AmplitudeAnalytics amplitude;
    AppsflyerAnalytics appsFlyer;
    FacebookAnalytics facebook;
    KorrimatAnalytics korrimat;
    DummyAnalytics dummy;
};
