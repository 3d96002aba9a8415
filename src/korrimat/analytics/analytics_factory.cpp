/*
 * Finds the adaptor for an analytics network and implements the two simplest ones: one hands
 * events to KorrimatAds as texts, the other writes them to the log.
 */
#include "korrimat/analytics/analytics_factory.h"

#include "engine/core/log.h"
#include "korrimat/korrimat_ads.h"

#include <fmt/format.h>

void KorrimatAnalytics::Init(bool allowPersonalized, bool) {
    // KorrimatNetwork::OnInitInterstitial makes the same call, so the ads side may have made it
    // already.
    KorrimatAds::Init(allowPersonalized);
    isInited = true;
}

void KorrimatAnalytics::SendEvent(const AnalyticsTexts& texts) {
    KorrimatAds::SendEvent(texts);
}

void KorrimatAnalytics::SendEvent(const std::string& name, const AnalyticsProperties& properties) {
    // All properties are joined into one text after the name: level = 3 becomes "level: 3; ".
    // Without properties that text is empty.
    std::string text;
    for (const auto& [key, value] : properties)
        text += fmt::format("{}: {}; ", key, ToText(value));
    KorrimatAds::SendEvent({name, text});
}

void DummyAnalytics::SetUserProperties(const AnalyticsProperties&) {
    Log::Info("Analytics SetUserProperties");
}

void DummyAnalytics::SendEvent(const AnalyticsTexts& texts) {
    Log::Info("Analytics sendEvent {}", fmt::join(texts, ", "));
}

AbstractAnalytics& AnalyticsFactory::GetWrapperFor(AnalyticsNetwork network) {
    // A network that matches none gets the shared dummy, so callers have an object in any case.
    // That object reports its type as Dummy, not as the network asked for.
    for (AbstractAnalytics* backEnd :
         std::initializer_list<AbstractAnalytics*>{&amplitude, &appsFlyer, &facebook, &korrimat}) {
        if (backEnd->GetType() == network)
            return *backEnd;
    }
    return dummy;
}
