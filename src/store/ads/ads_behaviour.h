#pragma once

#include "engine/scene/component.h"
#include "store/ads/type_ad_warning.h"

enum class TypeAds { Interstitial = 0, Reward = 1 };

// Paces the interstitials with a countdown. Each interstitial brings the next one a little sooner; each rewarded video
// puts it off. There is one for the whole run, and before its Init nothing is shown.
class AdsBehaviour : public Component {
public:
    void Init();
    static Ref<AdsBehaviour> Current() { return current; }

    // Whether the countdown has run out, and the seconds that are left of it.
    static bool CanShowInterstitial() { return current && current->canShowInterstitial; }
    float NowTimer() const { return nowTimer; }

    // Shows one unless an experiment spares the player, and outside events follows it with a small prize. The caller
    // sees to the countdown, the no-ads purchase, lessons, and that one is loaded.
    static void ShowInterstitial(bool withResetTimer, bool fromEvent);
    static void ResetTimer() { RecalculateDelay(TypeAds::Interstitial); }
    static void RewardWatchedHandler() { RecalculateDelay(TypeAds::Reward); }
    static void RecalculateDelay(TypeAds typeAd);

    // Tags the next report of ad revenue with the place that offered the video.
    static void SetRewardTypeToEventProperties(TypeAdWarning typeAd);

private:
    void OnFixedUpdate() override;
    void ReadRemoteSettings();
    void ApplyExperiments();
    bool IsPlayerSpared() const;
    void Hasten();
    void PutOff();

    static inline Ref<AdsBehaviour> current;

    // All in seconds. The next countdown starts from `currentDelay`.
    float nowTimer = 0;
    float currentDelay = 0;
    float minDelay = 0;
    float maxDelay = 0;
    float interstitialReduceParameter = 0;
    float interstitialIncreaseParameter = 0;
    float interstitialAndRewardDelay = 0; // The least that a rewarded video leaves on the countdown.
    bool canShowInterstitial = false;

    bool isExp = false;  // The monetization rebalance,
    bool isExp2 = false; // the remote upgrade balance,
    bool isExp3 = false; // and Featuring, which stands alone.
    bool isFirstSession = false;
    bool seenRewardInFirstSession = false;
};
