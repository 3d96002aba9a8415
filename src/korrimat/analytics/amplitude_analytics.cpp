/*
 * Sends events, user properties and revenue to the product channel of the analytics service.
 * Events, purchases and revenue packs first refresh the "playing_days" user property. Ad revenue
 * comes one impression at a time through TrackRevenue or gathered through SendRevenuePack, and
 * both end in SendRevenueWith. Properties given to SetImpressionEventData wait in one variable
 * shared by the whole class, until a single impression or a purchase takes them or a pack discards
 * them.
 */
#include "korrimat/analytics/amplitude_analytics.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/analytics/impression_revenue_pack.h"
#include "korrimat/analytics/installation_record.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "platform/purchases/purchase_service.h"
#include "platform/services.h"

namespace {

// What is left of a price after the store has taken its share.
constexpr double publishersShare = 0.7f;

// Holds one set at most: a second call to SetImpressionEventData replaces a set that no revenue
// event has taken yet.
std::optional<AnalyticsProperties> impressionEventData;

AnalyticsService& BackEnd() {
    return Services::Analytics(AnalyticsChannel::Product);
}

// The receipt is JSON whose payload is a text of JSON again.
struct Receipt {
    std::string payload;

    void Fields(Archive& a) { a("Payload", payload); }
};

struct ReceiptPayload {
    std::optional<std::string> json;
    std::optional<std::string> signature;

    void Fields(Archive& a) { a("json", json)("signature", signature); }
};

ReceiptPayload PayloadOf(const Product& product) {
    try {
        Receipt receipt;
        Archive::Read(product.receipt, receipt);
        ReceiptPayload payload;
        Archive::Read(receipt.payload, payload);
        return payload;
    } catch (const std::runtime_error&) {
        // If either read fails, the result has neither json nor signature, and TrackPurchase then
        // sends nothing for that product.
        return {};
    }
}

} // namespace

void AmplitudeAnalytics::SetImpressionEventData(AnalyticsProperties parameters) {
    impressionEventData = std::move(parameters);
}

void AmplitudeAnalytics::Init(bool allowPersonalized, bool) {
    // The Amplitude_platform token wins, and the Amplitude token counts only when that one is
    // empty. With neither, the service is not started and isInited stays false.
    const std::string apiKey = FirstGiven({KorrimatIDChecker::GetTokenByType(TokenType::Amplitude_platform),
                                           KorrimatIDChecker::GetTokenByType(TokenType::Amplitude)});
    if (apiKey.empty())
        return Log::Error("Amplitude has no api key");
    BackEnd().Start(apiKey, {{"session_events", false}, {"logging", false}});
    // Opting out is the reverse of consent, so the flag is negated here and in
    // SetCollectDataAvailable.
    BackEnd().SetOptOut(!allowPersonalized);
    isInited = BackEnd().IsStarted();
}

void AmplitudeAnalytics::SetCollectDataAvailable(bool isAvailable) {
    BackEnd().SetOptOut(!isAvailable);
}

void AmplitudeAnalytics::SetUserProperties(const AnalyticsProperties& properties) {
    BackEnd().SetUserProperties(properties);
}

void AmplitudeAnalytics::IncreaseSessionId() {
    SetUserProperties({{"session_id", int64_t{InstallationRecord().Count("session_id")}}});
}

void AmplitudeAnalytics::SendEvent(const AnalyticsTexts& texts) {
    AnalyticsProperties properties;
    // The name at index 0 is left out: {"level_up", "3", "hard"} gives "parameter 1" = "3" and
    // "parameter 2" = "hard". The list must not be empty, because front() is read below;
    // AnalyticsManager::SendEvent drops empty lists.
    for (size_t index = 1; index < texts.size(); ++index)
        properties[fmt::format("parameter {}", index)] = texts[index];
    SendEvent(texts.front(), properties);
}

void AmplitudeAnalytics::SendEvent(const std::string& name, const AnalyticsProperties& properties) {
    // Done first, so that the user property is already set when the event is logged.
    SetPlayingDays();
    BackEnd().LogEvent(name, properties);
}

void AmplitudeAnalytics::TrackRevenue(const ImpressionRevenue& impression) {
    // An impression that earned nothing is dropped before SendRevenueWith, so pending properties
    // stay for the next revenue event.
    if (impression.revenue > 0)
        SendRevenueWith(impression.title, impression.revenue, 1);
}

void AmplitudeAnalytics::TrackPurchase(const PurchaseRevenue& purchase) {
    SetPlayingDays();
    // The publisher's share is taken before the conversion: a unit price of 10 is converted as
    // about 7 in the purchase's currency.
    AnalyticsRevenue revenue{
        .productId = purchase.productId,
        .price = CurrencyConverter::ConvertToUSD(purchase.currencyCode, purchase.unitPrice * publishersShare),
        .receipt = purchase.receipt,
        .signature = purchase.signature};
    // The exchange empties the variable as it reads it, so no later revenue event gets the same
    // properties. Without pending ones, type and properties keep their defaults.
    if (const auto pending = std::exchange(impressionEventData, std::nullopt)) {
        revenue.type = "inapp";
        revenue.properties = *pending;
    }
    BackEnd().LogRevenue(revenue);
    Log::Info("Purchase: {}, price is USD{}", revenue.productId, revenue.price);
}

void AmplitudeAnalytics::TrackPurchase(const Product& product) {
    // The json and signature inside the payload are sent on, not the product's whole receipt text.
    const auto [json, signature] = PayloadOf(product);
    if (json && signature)
        TrackPurchase(PurchaseRevenue{product.id, product.currencyCode, product.price, *json, *signature});
}

void AmplitudeAnalytics::SendRevenuePack() {
    ImpressionRevenuePack pack = ImpressionRevenuePack::Load();
    // An empty pack returns before the reset below, so it leaves pending properties alone.
    if (pack.Quantity == 0)
        return;
    // Without this, SendRevenueWith would attach properties meant for a single impression to the
    // entry for the whole pack.
    impressionEventData.reset();
    SetPlayingDays();
    SendRevenueWith(pack.Title, pack.Revenue, pack.Quantity);
    // Emptied last, because the entry is built from the pack's own title, revenue and quantity.
    pack.Reset();
}

void AmplitudeAnalytics::SendRevenueWith(const std::string& title, double revenue, int quantity) {
    AnalyticsProperties properties = std::exchange(impressionEventData, std::nullopt).value_or(AnalyticsProperties());
    // These two are written after the pending properties are taken, so they replace pending ones
    // of the same name. The revenue is sent as passed in, not multiplied or divided by the
    // quantity.
    properties["$revenue"] = revenue;
    properties["revenue_count"] = int64_t{quantity};
    BackEnd().LogRevenue({.productId = title, .price = revenue, .type = "ads", .properties = std::move(properties)});
}

void AmplitudeAnalytics::SetPlayingDays() {
    // The number is looked up once and then kept for the life of the object, even when it runs on
    // into another day.
    if (!daysOfPlaying)
        daysOfPlaying = InstallationRecord().DaysSinceFirst("open_sent");
    SetUserProperties({{"playing_days", *daysOfPlaying}});
}
