/*
 * Works out what this game can use: the ad and analytics networks in order of preference, and the
 * address of its policy. Each call computes its answer anew from the preference lists, tokens and
 * settings.
 */
#include "korrimat/settings_sdk.h"

#include "engine/core/names.h"
#include "engine/text/unicode.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <algorithm>

std::vector<AdNetwork> SettingsSDK::GetAdsNetworksQueue(AdTypes type) {
    std::vector<AdNetwork> queue;
    for (const AdNetwork network : PreferencesAdsSdks[type]) {
        const bool hasToken = !KorrimatIDChecker::GetTokenByName(EnumName(network) + "_" + EnumName(type)).empty();
        // A network listed twice is queued once, at its first place.
        if (hasToken && std::ranges::count(queue, network) == 0)
            queue.push_back(network);
    }
    return queue;
}

std::vector<AnalyticsNetwork> SettingsSDK::GetAnalyticsNetworksQueue(bool allowPersonalized) {
    std::vector<AnalyticsNetwork> queue = PreferencesAnalyticsSdks;
    queue.push_back(AnalyticsNetwork::Facebook);
    queue.push_back(AnalyticsNetwork::AppsFlyer);
    // Has to follow the two additions above, so that they are filtered too. The default list gives
    // Amplitude, Korrimat, Facebook, AppsFlyer, and without consent just Korrimat.
    if (!allowPersonalized)
        std::erase_if(queue, [](AnalyticsNetwork network) { return network != AnalyticsNetwork::Korrimat; });
    return queue;
}

std::string SettingsSDK::GetPolicyUrl() {
    const AppSettings& settings = Services::Settings();
    const std::string applicationId = ToLower(settings.applicationId);
    std::string url = settings.policyUrl;
    // A prefix sorts before those that lengthen it, so the longest wins.
    for (const auto& [prefix, ownUrl] : settings.policyUrlsByIdPrefix) {
        // The id was put in lower case, so a prefix with capitals would not match. When none
        // matches, the general policyUrl stands.
        if (applicationId.starts_with(prefix))
            url = ownUrl;
    }
    return url;
}
