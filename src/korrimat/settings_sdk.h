#pragma once

#include "korrimat/ads/ad_network.h"
#include "korrimat/analytics/analytics_network.h"

// Which networks the SDK prefers, and which of them this game can use.
class SettingsSDK {
public:
    // In order of preference. A change counts only before the SDK starts.
    static inline std::map<AdTypes, std::vector<AdNetwork>> PreferencesAdsSdks{
        {AdTypes::Interstitial, {AdNetwork::Mopub}},
        {AdTypes::Rewarded, {AdNetwork::Mopub}},
        {AdTypes::Banner, {AdNetwork::Mopub}}};
    static inline std::vector<AnalyticsNetwork> PreferencesAnalyticsSdks{AnalyticsNetwork::Amplitude,
                                                                         AnalyticsNetwork::Korrimat};

    // The preferred networks that have a token for that type of ad, such as "mopub_rewarded".
    static std::vector<AdNetwork> GetAdsNetworksQueue(AdTypes type);
    // The back ends to start. Without consent to personalisation that is only the publisher's own.
    static std::vector<AnalyticsNetwork> GetAnalyticsNetworksQueue(bool allowPersonalized);

    static std::string GetPolicyUrl();
};
