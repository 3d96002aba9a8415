/*
 * Keeps interstitials a minimal delay apart and leaves the choice of network to two wrappers. Both
 * wrappers share one factory, so a network that serves both formats is a single object.
 */
#include "korrimat/ads/ads_manager.h"

#include "engine/core/time.h"
#include "korrimat/settings_sdk.h"

AdsManager::AdsManager(float interstitialMinimalDelay)
    : interstitialMinimalDelay(interstitialMinimalDelay),
      interstitial(std::in_place, factory, SettingsSDK::GetAdsNetworksQueue(AdTypes::Interstitial)),
      rewarded(factory, SettingsSDK::GetAdsNetworksQueue(AdTypes::Rewarded)) {}

void AdsManager::ShowInterstitial() {
    // With a delay of 30, a show at 100 blocks further ones up to and including 130. The first
    // show has no wait.
    const bool isTooSoon =
        lastTimeInterstitialShown && Time::Now() - interstitialMinimalDelay <= *lastTimeInterstitialShown;
    if (isTooSoon || !IsInterstitialLoaded())
        return;
    // Refused calls return before this, so they do not lengthen the wait.
    lastTimeInterstitialShown = Time::Now();
    interstitial->Show();
}

void AdsManager::ShowRewarded(Callback<> onComplete, Callback<> onClose) {
    rewarded.Show(std::move(onComplete), std::move(onClose));
}
