/*
 * Starts the attribution back end and sends it events, revenue and the milestones that this class
 * works out itself. Init needs an app id and a developer key first; once it has asked for the
 * start, it schedules SendCustomEvents, which reports the launch and the second-day return.
 * Rewarded impressions passed to TrackRevenue also advance a stored counter, and certain counts
 * earn an event. These own events go straight to the back end, past the name check in SendEvent.
 */
#include "korrimat/analytics/appsflyer_analytics.h"

#include "engine/core/log.h"
#include "engine/text/unicode.h"
#include "korrimat/keys/korrimat_custom_id.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"

namespace {

const std::string newUserKey = "isNewAppsFlyerUser";

constexpr float customEventsDelay = 1;
constexpr size_t longestEventName = 45;
// The counts of watched videos that earn an event.
constexpr std::array tiers{1, 3, 10, 20, 100, 300};

AnalyticsService& BackEnd() {
    return Services::Analytics(AnalyticsChannel::Attribution);
}

std::string TierEvent(int tier) {
    return fmt::format("rew_{}", tier);
}

// TierEvent is applied to each tier before comparing, so "rew_10" is reserved while "rew_11"
// passes. Without this check a caller could double an event that the class sends itself.
bool IsReserved(const std::string& name) {
    return name == "app_launch" || name == "first_open" || name == "retention_1" || name == "retention1" ||
           std::ranges::count(tiers, name, TierEvent) > 0;
}

} // namespace

bool AppsflyerAnalytics::IsNewAppsFlyerUser() {
    return Services::Preferences().GetInt(newUserKey) == 1;
}

void AppsflyerAnalytics::MarkNewUser() {
    Services::Preferences().SetInt(newUserKey, 1);
}

void AppsflyerAnalytics::Init(bool, bool isNewUser) {
    const KorrimatCustomID ids = KorrimatCustomID::Read();
    const AppSettings& settings = Services::Settings();
    const std::string appId = FirstGiven(
        {ids.appsFlyerKey, KorrimatIDChecker::GetTokenByType(TokenType::AppsFlyer_key), settings.applicationId});
    const std::string developerKey =
        FirstGiven({ids.appsFlyerKeyDev, KorrimatIDChecker::GetTokenByType(TokenType::AppsFlyer_dev),
                    settings.attributionDefaultKey});
    // Without both values nothing is started, and no custom events are scheduled.
    if (appId.empty() || developerKey.empty())
        return;

    AnalyticsProperties options{{"app_id", appId}, {"debug", false}};
    // Keeps a player who merely updated from counting as an install.
    if (!isNewUser)
        options["media_source"] = "updated_users";
    BackEnd().Start(developerKey, options);
    isInited = BackEnd().IsStarted();
    KorrimatLocator::getPlugin().ExecuteWithDelay(customEventsDelay, {this, &AppsflyerAnalytics::SendCustomEvents});
}

void AppsflyerAnalytics::SetCollectDataAvailable(bool isAvailable) {
    BackEnd().SetOptOut(!isAvailable);
}

void AppsflyerAnalytics::SetCustomerUserID(const std::string& id) {
    BackEnd().SetUserId(id);
}

void AppsflyerAnalytics::SendEvent(const std::string& name, const AnalyticsProperties& properties) {
    if (IsReserved(name))
        return Log::Warning("Event {} already implemented in AF analytics. Skip call.", name);
    AnalyticsProperties values;
    for (const auto& [key, value] : properties)
        values[key] = ToText(value);
    // The cut counts decoded characters, as cutting bytes could split one in the middle. A shorter
    // name stays whole.
    BackEnd().LogEvent(EncodeUtf8(DecodeUtf8(name).substr(0, longestEventName)), values);
}

void AppsflyerAnalytics::TrackRevenue(const ImpressionRevenue& impression) {
    // Six fixed decimals keep small sums out of exponent form: 0.00001 becomes "0.000010", not
    // "1e-05".
    BackEnd().LogEvent(impression.title, {{"af_content_id", impression.item},
                                          {"af_content_type", impression.category},
                                          {"af_revenue", fmt::format("{:.6f}", impression.revenue)},
                                          {"af_currency", ToUpper(impression.currency)}});
    if (impression.title == "af_rewarded")
        SendRewardedShown();
}

void AppsflyerAnalytics::SendCustomEvents() const {
    BackEnd().LogEvent("app_launch");
    if (installation.NoteLaunchAndTakeRetention())
        BackEnd().LogEvent("retention_1");
}

void AppsflyerAnalytics::SendRewardedShown() const {
    const int watched = installation.CountRewardedVideo();
    // The counter grows by one per video, so the third sends "rew_3" and the fourth nothing.
    if (std::ranges::count(tiers, watched) > 0)
        BackEnd().LogEvent(TierEvent(watched));
}
