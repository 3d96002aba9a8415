/*
 * Passes the publisher's calls on to the analytics channel kept for it, and answers its questions
 * about user and country from the game's services.
 */
#include "platform/device/publisher_bridge.h"

#include "platform/analytics/analytics_service.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <fmt/core.h>

namespace {

AnalyticsService& BackEnd() {
    return Services::Analytics(AnalyticsChannel::Publisher);
}

} // namespace

bool PublisherBridge::Init(bool isPersonalized, const std::string& country) {
    BackEnd().Start(Services::Settings().applicationId, {{"personalized", isPersonalized}, {"country", country}});
    // Starting reports nothing itself, so the outcome is asked for afterwards.
    return BackEnd().IsStarted();
}

void PublisherBridge::LogEvent(const std::vector<std::string>& texts) {
    if (texts.empty())
        return;
    AnalyticsProperties properties;
    // Starts at 1 because the first text is the event's name: "win", "a", "b" logs "win" with
    // "parameter 1" as "a" and "parameter 2" as "b".
    for (size_t index = 1; index < texts.size(); ++index)
        properties[fmt::format("parameter {}", index)] = texts[index];
    BackEnd().LogEvent(texts.front(), properties);
}

std::string PublisherBridge::GetUser() const {
    return BackEnd().DeviceId();
}

std::string PublisherBridge::GetReferrer() const {
    // No store sent the player here.
    return "EMPTY_REFERRER";
}

std::string PublisherBridge::GetCountry() const {
    const std::string& country = Services::Device().UserLocale().country;
    // Only these two codes differ from the locale's; "DE" or an empty country passes unchanged.
    if (country == "GR")
        return "EL";
    return country == "GB" ? "UK" : country;
}
