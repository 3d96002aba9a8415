#pragma once

#include "korrimat/ads/korrimat_interstitial_wrapper.h"
#include "korrimat/ads/korrimat_rewarded_wrapper.h"

// The SDK's ads: interstitials and rewarded videos, from the networks that the settings have tokens for.
class AdsManager {
public:
    // Starts loading both formats. Two interstitials are always more than so many seconds of game time apart.
    explicit AdsManager(float interstitialMinimalDelay);

    bool IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }
    void ShowInterstitial();
    void DisableInterstitialAds() { interstitial.reset(); }

    bool IsRewardedVideoLoaded() const { return rewarded.IsLoaded(); }
    bool IsRewardedVideoShowing() const { return rewarded.IsShowing(); }
    void ShowRewarded(Callback<> onComplete, Callback<> onClose);

private:
    float interstitialMinimalDelay;
    std::optional<double> lastTimeInterstitialShown;

    NetworksFactory factory;
    std::optional<KorrimatInterstitialWrapper> interstitial;
    KorrimatRewardedWrapper rewarded;
};
