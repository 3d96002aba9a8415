#pragma once

#include "engine/core/event.h"
#include "korrimat/analytics/analytics_network.h"

class Node;
struct Product;

// The publisher's SDK as the game sees it: ads, analytics and consent. KorrimatLocator hands it out.
class IKorrimat {
public:
    virtual ~IKorrimat() = default;

    // The plugin's node, which outlives every screen. Null where no SDK runs.
    virtual Ref<Node> SceneObject() const = 0;
    // Calls back once, after so much game time.
    virtual void ExecuteWithDelay(float seconds, Callback<> action) = 0;

    // Interstitials. The SDK keeps a least gap between two, and reports nothing back.
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    // No more interstitials in this run. Rewarded videos go on.
    virtual void DisableAds() = 0;

    // Rewarded videos. Every show ends in one `onClose`, also a show that is refused or fails; a video watched to its
    // end calls `onWatchCompleted` once before that. Neither is called before this returns.
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual bool IsRewardedVideoShowing() const = 0;
    virtual void ShowRewardedVideoAd(Callback<> onWatchCompleted, Callback<> onClose) = 0;

    // What an ad earned: ad unit format, network name, revenue, currency, title and the service's own JSON.
    Event<const std::string&, const std::string&, double, const std::string&, const std::string&, const std::string&>
        OnImpressionTrackedEvent;
    virtual void CallOnImpressionDataUpdate(const std::string& adUnitFormat, const std::string& networkName,
                                            double revenue, const std::string& currency, const std::string& title,
                                            const std::string& fullJson) = 0;

    // The player. SetUserNew also starts the attribution back end, which waits for that answer.
    virtual void SetUserNew(bool isNewUser) = 0;
    virtual void SetUserProperties(const AnalyticsProperties& properties) = 0;
    void SetUserProperty(const std::string& title, const AnalyticsValue& value) { SetUserProperties({{title, value}}); }
    virtual void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) = 0;
    virtual void IncreaseSessionId() = 0;
    virtual std::string GetUserIds() const = 0;
    virtual std::string GetReferrer() const = 0;
    // Asks the personalisation question again.
    virtual void ResetConsent() = 0;

    // Events reach only those of their targets that are active: SendEvent({"name", "text"},
    // AnalyticsNetwork::Korrimat).
    virtual void SendEvent(const AnalyticsTexts& texts, const AnalyticsTargets& targets) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsProperties& properties,
                           const AnalyticsTargets& targets) = 0;

    // Purchases.
    virtual void SendEventPurchaseReceived(const Product& product) = 0;
    virtual void SendEventPurchaseRestored(const Product& product) = 0;
    virtual void SendEventPurchaseFailed(const Product& product) = 0;
    virtual void ImpressionLevelTrackPurchase(const Product& product) = 0;
    virtual void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                              double unitPrice, const std::string& receipt,
                                              const std::string& signature) = 0;
};
