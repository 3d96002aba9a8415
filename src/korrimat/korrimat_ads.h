#pragma once

#include "korrimat/analytics/analytics_network.h"

// The SDK's calls to its native half.
class KorrimatAds {
public:
    // Starts it, and tells it how the consent question went if this was the first run.
    static void Init(bool isPersonalizedEnabled);
    static void SendEvent(const AnalyticsTexts& texts);

    static std::string GetUserIds();
    static std::string GetReferrer();
};
