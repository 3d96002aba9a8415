/*
 * Declares the component that carries out IKorrimat by handing most calls to one of two members,
 * `analytics` or `ads`. The start runs in three steps: OnCreate asks for consent,
 * InitAndLoadNextScene goes on when the privacy object calls back, and LoadNextScreen leaves the
 * first screen. Calls that arrive before the second step find `ads` empty.
 */
#pragma once

#include "engine/scene/component.h"
#include "korrimat/ads/ads_manager.h"
#include "korrimat/analytics/analytics_manager.h"
#include "korrimat/i_korrimat.h"

// The publisher's SDK. It sits on the first screen, settles consent, starts ads and analytics, loads the next screen
// and stays for the rest of the run. IKorrimat says what its operations do.
class KorrimatPlugin final : public Component, public IKorrimat {
public:
    void Fields(Binder& b) override;

    Ref<Node> SceneObject() const override;
    void ExecuteWithDelay(float seconds, Callback<> action) override;

    // False while `ads` is empty, so the game may ask before consent is settled or in a build
    // without ads. The two questions about rewarded videos work the same way.
    bool IsInterstitialLoaded() const override { return ads && ads->IsInterstitialLoaded(); }
    void ShowInterstitial() override;
    void DisableAds() override;

    bool IsRewardedVideoLoaded() const override { return ads && ads->IsRewardedVideoLoaded(); }
    bool IsRewardedVideoShowing() const override { return ads && ads->IsRewardedVideoShowing(); }
    void ShowRewardedVideoAd(Callback<> onWatchCompleted, Callback<> onClose) override;
    void CallOnImpressionDataUpdate(const std::string& adUnitFormat, const std::string& networkName, double revenue,
                                    const std::string& currency, const std::string& title,
                                    const std::string& fullJson) override;

    void SetUserNew(bool isNewUser) override;
    void SetUserProperties(const AnalyticsProperties& properties) override { analytics.SetUserProperties(properties); }
    void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) override;
    void IncreaseSessionId() override { analytics.IncreaseSessionId(); }
    std::string GetUserIds() const override;
    std::string GetReferrer() const override;
    void ResetConsent() override;

    void SendEvent(const AnalyticsTexts& texts, const AnalyticsTargets& targets) override;
    void SendEvent(const std::string& name, const AnalyticsProperties& properties,
                   const AnalyticsTargets& targets) override;

    void SendEventPurchaseReceived(const Product& product) override { analytics.PurchaseReceived(product); }
    void SendEventPurchaseRestored(const Product& product) override { analytics.PurchaseRestored(product); }
    void SendEventPurchaseFailed(const Product& product) override { analytics.PurchaseFailed(product); }
    void ImpressionLevelTrackPurchase(const Product& product) override;
    void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                                      const std::string& receipt, const std::string& signature) override;

private:
    void OnCreate() override;
    // The callback given to the privacy object. Work that depends on the player's consent belongs
    // here and not in OnCreate, which runs before the choice is known.
    void InitAndLoadNextScene();
    void InitAds();
    Routine LoadNextScreen();

    // Shared by all plugins: the first to be created sets it, and a later one that finds it set
    // destroys its own node.
    static inline Ref<KorrimatPlugin> instance;

    // Used when InitAds builds the ads manager, so a value from the screen's data has to be bound
    // before consent is settled.
    float interstitialMinimalDelay = 5;
    // Exists from construction but gets its networks only in InitAndLoadNextScene, so an event
    // sent earlier reaches it before SetValues has run.
    AnalyticsManager analytics;
    std::optional<AdsManager> ads; // None until consent is settled, and for good in a game without ad tokens.
};
