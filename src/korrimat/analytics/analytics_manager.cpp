/*
 * Spreads analytics calls over the back ends of the configured networks. SetValues stores the
 * queue and starts all of them but AppsFlyer, which SetDelayedValues starts later. Activate puts a
 * back end on the active list, and events, user properties and revenue go only to that list, so
 * what is sent before a back end is active does not reach it and is not kept for it. ActiveAmong
 * narrows the list to the targets of a call, and CountingRevenue to those that take revenue.
 */
#include "korrimat/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "platform/purchases/purchase_service.h"
#include "platform/services.h"

namespace {

// A delayed network is started with the real isNewUser, while the others are started with false.
bool IsDelayed(AnalyticsNetwork network) {
    return network == AnalyticsNetwork::AppsFlyer;
}

// Overwrites the texts in place, so the callers pass fields of their own by-value parameters.
void FillMissing(std::initializer_list<std::string*> texts) {
    for (std::string* const text : texts) {
        if (text->empty())
            *text = "Null";
    }
}

} // namespace

void AnalyticsManager::SetValues(std::vector<AnalyticsNetwork> queue, bool allowPersonalized) {
    // SetDelayedValues and SetOptOut go through this queue, so they do nothing until it is set.
    networksQueue = std::move(queue);
    for (const AnalyticsNetwork network : networksQueue) {
        if (!IsDelayed(network))
            Activate(network, allowPersonalized, false);
    }
}

void AnalyticsManager::SetDelayedValues(bool isNewUser, bool allowPersonalized) {
    for (const AnalyticsNetwork network : networksQueue) {
        if (IsDelayed(network))
            Activate(network, allowPersonalized, isNewUser);
    }
}

bool AnalyticsManager::IsSocialNetworkStarting() const {
    // True only between the Facebook adaptor's Init and the moment its service reports that it has
    // started. It is false when Facebook is not active or its adaptor is not inited.
    return std::ranges::any_of(ActiveAmong(AnalyticsNetwork::Facebook), &AbstractAnalytics::IsInited) &&
           !Services::Analytics(AnalyticsChannel::Social).IsStarted();
}

void AnalyticsManager::SetOptOut(bool allowCollectData) {
    // This goes through the queue and not the active list, so a delayed network hears of the
    // choice even before it is started.
    for (const AnalyticsNetwork network : networksQueue)
        factory.GetWrapperFor(network).SetCollectDataAvailable(allowCollectData);
}

void AnalyticsManager::SetUserProperties(const AnalyticsProperties& properties) const {
    for (AbstractAnalytics* const backEnd : active)
        backEnd->SetUserProperties(properties);
}

void AnalyticsManager::SetCustomerUserID(const std::string& id, AnalyticsNetwork target) const {
    for (AbstractAnalytics* const backEnd : ActiveAmong(target))
        backEnd->SetCustomerUserID(id);
}

void AnalyticsManager::IncreaseSessionId() const {
    for (AbstractAnalytics* const backEnd : active)
        backEnd->IncreaseSessionId();
}

void AnalyticsManager::SendEvent(const AnalyticsTexts& texts, const AnalyticsTargets& targets) const {
    // The adaptors take the first text as the event's name, so an empty list must stop here.
    if (texts.empty())
        return;
    for (AbstractAnalytics* const backEnd : ActiveAmong(targets)) {
        // Only events that consist of a bare name are logged here.
        if (texts.size() == 1)
            Log::Info("Send {} to {}", texts.front(), EnumName(backEnd->GetType()));
        backEnd->SendEvent(texts);
    }
}

void AnalyticsManager::SendEvent(const std::string& name, const AnalyticsProperties& properties,
                                 const AnalyticsTargets& targets) const {
    for (AbstractAnalytics* const backEnd : ActiveAmong(targets))
        backEnd->SendEvent(name, properties);
}

void AnalyticsManager::PurchaseReceived(const Product& product) const {
    // The doubled braces print as single ones: 4.99 and EUR give "{price: 4.99, currency: EUR}".
    const std::string price = fmt::format("{{price: {}, currency: {}}}", product.price, product.currencyCode);
    // The two back ends get different events: Amplitude only the product's id, Korrimat the
    // receipt and the price. The revenue is not part of either and goes through
    // ImpressionLevelTrackPurchase.
    SendEvent("Inapp_Bought", {{"type", product.id}}, AnalyticsNetwork::Amplitude);
    SendEvent({"inapp_purchased", product.receipt, price}, AnalyticsNetwork::Korrimat);
}

void AnalyticsManager::PurchaseRestored(const Product& product) const {
    SendEvent({"inapp_restored", product.receipt}, AnalyticsNetwork::Korrimat);
}

void AnalyticsManager::PurchaseFailed(const Product& product) const {
    SendEvent({"inapp_purchase_failed", product.receipt}, AnalyticsNetwork::Korrimat);
}

void AnalyticsManager::ImpressionLevelTrackRevenue(ImpressionRevenue impression) const {
    // Back ends see "Null" in place of an empty text. The revenue itself is passed on unchanged,
    // even when it is 0.
    FillMissing({&impression.item, &impression.currency, &impression.title, &impression.category});
    for (AbstractAnalyticsWithImpressionLevel* const backEnd : CountingRevenue())
        backEnd->TrackRevenue(impression);
}

void AnalyticsManager::ImpressionLevelTrackPurchase(PurchaseRevenue purchase) const {
    FillMissing({&purchase.productId, &purchase.currencyCode, &purchase.receipt, &purchase.signature});
    for (AbstractAnalyticsWithImpressionLevel* const backEnd : CountingRevenue())
        backEnd->TrackPurchase(purchase);
}

void AnalyticsManager::ImpressionLevelTrackPurchase(const Product& product) const {
    // The product goes out as it is, without FillMissing, and each back end takes what it needs
    // from it. One that does not override this overload ignores the call.
    for (AbstractAnalyticsWithImpressionLevel* const backEnd : CountingRevenue())
        backEnd->TrackPurchase(product);
}

// A back end that fails to start stays active: its service ignores what it is told.
void AnalyticsManager::Activate(AnalyticsNetwork network, bool allowPersonalized, bool isNewUser) {
    AbstractAnalytics& backEnd = factory.GetWrapperFor(network);
    // Calling SetValues again does not start a back end twice. Networks without an adaptor share
    // one dummy, so several of them in the queue add it only once.
    if (std::ranges::count(active, &backEnd) > 0)
        return;
    active.push_back(&backEnd);
    backEnd.Init(allowPersonalized, isNewUser);
}

std::vector<AbstractAnalytics*> AnalyticsManager::ActiveAmong(const AnalyticsTargets& targets) const {
    std::vector<AbstractAnalytics*> found;
    for (const AnalyticsNetwork target : targets.networks) {
        // The search goes by the type that the adaptor reports, so a network that the dummy stands
        // for is found only under Dummy. A target that is not active is skipped, and the result
        // follows the order of the targets.
        if (const auto backEnd = std::ranges::find(active, target, &AbstractAnalytics::GetType);
            backEnd != active.end())
            found.push_back(*backEnd);
    }
    return found;
}

std::vector<AbstractAnalyticsWithImpressionLevel*> AnalyticsManager::CountingRevenue() const {
    std::vector<AbstractAnalyticsWithImpressionLevel*> found;
    for (AbstractAnalytics* const backEnd : active) {
        // The cast gives null for back ends that do not count revenue, such as KorrimatAnalytics
        // and DummyAnalytics, and leaves them out.
        if (auto* const counting = dynamic_cast<AbstractAnalyticsWithImpressionLevel*>(backEnd))
            found.push_back(counting);
    }
    return found;
}
