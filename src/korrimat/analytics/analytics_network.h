#pragma once

#include "platform/analytics/analytics_service.h"

#include <vector>

enum class AnalyticsNetwork {
    Amplitude,
    AppsFlyer,
    Facebook,
    Kochava,
    UnityAnalytics,
    Korrimat,
    Tenjin,
    Dummy,
    Firebase
};

// Who gets an event: one network, or a list of them in braces. An empty list means Amplitude.
struct AnalyticsTargets {
    AnalyticsTargets(AnalyticsNetwork network) : networks{network} {}
    AnalyticsTargets(std::initializer_list<AnalyticsNetwork> list) : networks(list) {
        if (networks.empty())
            networks.push_back(AnalyticsNetwork::Amplitude);
    }

    std::vector<AnalyticsNetwork> networks;
};

// An event made of texts: its name, then up to four more.
using AnalyticsTexts = std::vector<std::string>;
