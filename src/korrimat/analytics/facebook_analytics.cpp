/*
 * Starts the social network's back end and translates the player's progress into its standard
 * events. A fresh, successful start reports the activation at once and, after a delay, checks for
 * the second-day return, which goes out as a registration. TrackRevenue counts a rewarded video
 * before it logs the revenue, so a milestone event precedes the entry of the impression that
 * reached it.
 */
#include "korrimat/analytics/facebook_analytics.h"

#include "engine/core/log.h"
#include "korrimat/keys/korrimat_custom_id.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"

namespace {

constexpr float customEventsDelay = 1;
constexpr int videosForContentView = 3;
constexpr int videosForTutorialCompletion = 10;

AnalyticsService& BackEnd() {
    return Services::Analytics(AnalyticsChannel::Social);
}

void ReportActivated() {
    BackEnd().LogEvent("activate_app");
}

} // namespace

void FacebookAnalytics::Init(bool, bool) {
    // A back end that already runs gets only another activation: no second start, and no second
    // delayed check.
    if (BackEnd().IsStarted())
        return ReportActivated();
    const std::string appId = FirstGiven(
        {KorrimatCustomID::Read().facebookKey, KorrimatIDChecker::GetTokenByType(TokenType::Facebook_app_id)});
    if (appId.empty())
        return Log::Error("Wrong Facebook app id!");

    // Set before Start and kept if that fails, so it records that a start was asked for. In
    // AppsflyerAnalytics it holds what IsStarted answers.
    isInited = true;
    BackEnd().Start(appId, {{"locale", "en_US"}});
    if (!BackEnd().IsStarted())
        return Log::Info("Failed to Initialize the Facebook SDK");
    Log::Info("Facebook SDK Initialized");
    ReportActivated();
    KorrimatLocator::getPlugin().ExecuteWithDelay(customEventsDelay, {this, &FacebookAnalytics::SendCustomEvents});
}

void FacebookAnalytics::SendEvent(const std::string& name, const AnalyticsProperties& properties) {
    BackEnd().LogEvent(name, properties);
}

void FacebookAnalytics::TrackRevenue(const ImpressionRevenue& impression) {
    if (impression.title == "af_rewarded")
        SendRewardedShown();
    BackEnd().LogRevenue(
        {.price = impression.revenue, .currency = impression.currency, .properties = {{"ad_type", impression.title}}});
}

void FacebookAnalytics::TrackPurchase(const PurchaseRevenue& purchase) {
    BackEnd().LogRevenue({.price = purchase.unitPrice, .currency = purchase.currencyCode});
}

void FacebookAnalytics::SendCustomEvents() const {
    if (installation.NoteLaunchAndTakeRetention())
        BackEnd().LogEvent("fb_mobile_complete_registration");
}

void FacebookAnalytics::SendRewardedShown() const {
    const int watched = installation.CountRewardedVideo();
    // Equality rather than "at least" sends each milestone once: the third video matches here, the
    // fourth does not.
    if (watched == videosForContentView)
        BackEnd().LogEvent("fb_mobile_content_view");
    else if (watched == videosForTutorialCompletion)
        BackEnd().LogEvent("fb_mobile_tutorial_completion");
}
