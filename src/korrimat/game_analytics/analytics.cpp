/*
 * Turns three occasions (the start of a session, a purchase, revenue from an ad) into publisher
 * analytics and keeps the revenue statistics on the way. Each of them sends a fresh set of user
 * properties through SetMainUsersProperties, which also empties the period counters that the set
 * reports. Where that call stands among the counter updates therefore decides which period an
 * amount falls in. Purchases and ads share RevenueOverall and RevenueDaily, while an ad also adds
 * to either the rewarded or the interstitial pair.
 */
#include "korrimat/game_analytics/analytics.h"

#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/device/local_notification.h"
#include "korrimat/game_analytics/referrer_receiver.h"
#include "korrimat/game_analytics/user_properties.h"
#include "korrimat/korrimat_locator.h"
#include "platform/purchases/purchase_service.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

#include <fmt/core.h>

#include <cctype>

namespace {

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

void SetMainUsersProperties() {
    KorrimatLocator::getPlugin().SetUserProperties(TakeUserProperties());
}

void AddRevenue(double amount) {
    Statistics().RevenueOverall += amount;
    Statistics().RevenueDaily += amount;
}

bool IsRewarded(std::string adUnitFormat) {
    // Works on its own copy, so the caller's text keeps its case: "Rewarded_Video" becomes
    // "rewarded_video" and matches. The unsigned char parameter matters because std::tolower is
    // undefined for most negative values.
    std::ranges::transform(adUnitFormat, adUnitFormat.begin(), [](unsigned char c) { return std::tolower(c); });
    return adUnitFormat.find("reward") != std::string::npos;
}

} // namespace

void Analytics::SessionStart() {
    // Only this event counts its sessions.
    if (constexpr auto event = TypeGameEvent::ZizorUvOvovezu; GameEventSystem::IsGameEventInProgress(event))
        GameEventSystem::GetGameEventData(event)->GetStatiscticDataWrapper().AddEventSessionCount();
    SetTrafficParametre();
    SetMainUsersProperties();

    const AnalyticsProperties session = {
        {"count", Statistics().Session},
        {"last_session_duration", Statistics().LastSessionDuration},
        {"last_session_va_shown", Statistics().LastSessionsAdsCount},
        {"push_notification_source", LocalNotification::GetNotificationKey()},
    };
    KorrimatLocator::getPlugin().SendEvent("Session_Start", session, AnalyticsNetwork::Amplitude);
}

void Analytics::PurchaseIsBought(const Product& product) {
    const double dollars = CurrencyConverter::ConvertToUSD(product.currencyCode, product.price);
    // Must come before the report, so that a purchase of 5 dollars is part of the revenue_event
    // sent with it; afterwards RevenueDaily is 0 again.
    AddRevenue(dollars);
    SetMainUsersProperties();

    IKorrimat& plugin = KorrimatLocator::getPlugin();
    const AnalyticsProperties purchase = {{"inapp_type", product.id}, {"ec_inapp_value", dollars}};
    plugin.SendEvent("Inapp_Bought", purchase, AnalyticsNetwork::Amplitude);
    plugin.ImpressionLevelTrackPurchase(product);

    // Doubled braces print as single ones, which gives {price: 4.99, currency: EUR}. The amount
    // stays in the product's own currency, unlike the dollars sent above.
    const std::string price = fmt::format("{{price: {}, currency: {}}}", product.price, product.currencyCode);
    plugin.SendEvent({"inapp_purchased", product.receipt, price}, AnalyticsNetwork::Korrimat);
}

// Unlike a purchase, an ad's revenue belongs to the period that begins with it.
void Analytics::TrackAdsRevenue(const std::string& adUnitFormat, const std::string&, double revenue, const std::string&,
                                const std::string&, const std::string&) {
    SetMainUsersProperties();
    AddRevenue(revenue);
    // A format without "reward" in it, an empty one included, counts as interstitial.
    if (IsRewarded(adUnitFormat)) {
        Statistics().RewardedAdRevenue += revenue;
        Statistics().RewardedAdRevenueDaily += revenue;
    } else {
        Statistics().InterstitialAdRevenue += revenue;
        Statistics().InterstitialAdRevenueDaily += revenue;
    }
}

void Analytics::SetTrafficParametre() {
    IKorrimat& plugin = KorrimatLocator::getPlugin();
    const ReferrerReceiver referrer(plugin.GetReferrer());
    plugin.SetUserProperties({
        {"Referrer_String", referrer.GetFullReferrerString()},
        {"Referrer_Type", referrer.GetTypeReferrer()},
    });
}
