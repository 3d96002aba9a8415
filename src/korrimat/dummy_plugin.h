/*
 * Answers the whole IKorrimat interface with empty bodies and fixed values, so game code can make
 * the same calls whether or not an SDK runs. ShowRewardedVideoAd is the one method that acts: it
 * defers the closing callback, so that a caller waiting for the video can go on.
 */
#pragma once

#include "korrimat/i_korrimat.h"

// Stands in where no SDK runs: it has no ads, and tells nobody anything.
class DummyPlugin final : public IKorrimat {
public:
    // Null here, so a caller has to test it before using the node.
    Ref<Node> SceneObject() const override { return nullptr; }
    // The callback is dropped, not run late, so nothing essential may depend on it.
    void ExecuteWithDelay(float, Callback<>) override {}

    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    void DisableAds() override {}

    bool IsRewardedVideoLoaded() const override { return false; }
    bool IsRewardedVideoShowing() const override { return false; }
    // The first callback is ignored and only onClose runs, later through the engine and not within
    // this call.
    void ShowRewardedVideoAd(Callback<>, Callback<> onClose) override;
    void CallOnImpressionDataUpdate(const std::string&, const std::string&, double, const std::string&,
                                    const std::string&, const std::string&) override {}

    void SetUserNew(bool) override {}
    void SetUserProperties(const AnalyticsProperties&) override {}
    void SetCustomerUserID(const std::string&, AnalyticsNetwork) override {}
    void IncreaseSessionId() override {}
    std::string GetUserIds() const override { return {}; }
    std::string GetReferrer() const override { return {}; }
    void ResetConsent() override {}

    void SendEvent(const AnalyticsTexts&, const AnalyticsTargets&) override {}
    void SendEvent(const std::string&, const AnalyticsProperties&, const AnalyticsTargets&) override {}

    void SendEventPurchaseReceived(const Product&) override {}
    void SendEventPurchaseRestored(const Product&) override {}
    void SendEventPurchaseFailed(const Product&) override {}
    void ImpressionLevelTrackPurchase(const Product&) override {}
    void ImpressionLevelTrackPurchase(const std::string&, const std::string&, double, const std::string&,
                                      const std::string&) override {}
};
