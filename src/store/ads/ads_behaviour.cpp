/*
 * Paces the interstitial ads. Init loads the delays for the player's group, lets experiments
 * override them and starts the countdown, and OnFixedUpdate raises canShowInterstitial when it
 * runs out. RecalculateDelay then adapts the pace: an interstitial shortens the next wait, another
 * kind of ad lengthens it. The static calls work on the instance that Init stored in current.
 */
#include "store/ads/ads_behaviour.h"

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "events/game_event_system.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "korrimat/analytics/amplitude_analytics.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "store/ads/rewards_for_interstitial_ads.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr float featuringDelay = 110;
constexpr float featuringMinDelay = 90;
constexpr float featuringMaxDelay = 150;
constexpr float featuringStep = 10;
constexpr float remoteBalancePause = 120;
constexpr float rebalancePause = 180;

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

} // namespace

void AdsBehaviour::Init() {
    current = this;
    PlayerVideoAdsDataWrapper& videos = PlayerData::DataVideoAds();
    // The group is drawn only while none is stored, so a player keeps the same settings from then
    // on.
    if (videos.NewInterstitialModelGroup().empty())
        videos.SetNewInterstitialModelGroup(Random().Int(0, 2) == 0 ? "A" : "B");

    ReadRemoteSettings();
    // Has to follow the remote settings, which would otherwise overwrite the experiment's values,
    // and precede the timer, which starts from the final delay.
    ApplyExperiments();
    nowTimer = currentDelay;
    isFirstSession = PlayerData::DataStatistic().GetNowSession() == 0;
}

void AdsBehaviour::ReadRemoteSettings() {
    const char* const group = PlayerData::DataVideoAds().NewInterstitialModelGroup() == "A" ? "GroupA" : "GroupB";
    const auto read = [group](const std::string& key, float fallback) {
        // The group ends the key, as in maxInterstitialDelayGroupA, and the fallback applies when
        // there is no such setting.
        return Services::Remote().GetFloat(key + group, fallback);
    };
    currentDelay = read("standartInterstitialDelay", 120);
    maxDelay = read("maxInterstitialDelay", 180);
    minDelay = read("minInterstitialDelay", 60);
    interstitialReduceParameter = read("interstitialReduceParameter", 10);
    interstitialIncreaseParameter = read("interstitialIncreaseParameter", 10);
    interstitialAndRewardDelay = read("interstitialAndRewardDelay", 30);
}

void AdsBehaviour::ApplyExperiments() {
    // The featuring experiment shuts out the other two. Those can run together, and then the pause
    // of isExp, 180, wins over 120.
    isExp3 = FeaturingHelper::IsExperimentActive();
    isExp2 = !isExp3 && RemoteUpgradeBalanceHelper::IsExperimentActive();
    isExp = !isExp3 && MonetizationRebalanceHelper::IsExperimentActive();
    if (isExp3) {
        currentDelay = featuringDelay;
        minDelay = featuringMinDelay;
        maxDelay = featuringMaxDelay;
        interstitialReduceParameter = interstitialIncreaseParameter = featuringStep;
    } else if (isExp || isExp2) {
        interstitialAndRewardDelay = isExp ? rebalancePause : remoteBalancePause;
    }
}

void AdsBehaviour::OnFixedUpdate() {
    if (nowTimer <= 0)
        return;
    // Stopping at exactly 0 makes the test below exact, and the early return above lets the flag
    // be raised once per countdown.
    nowTimer = std::max(nowTimer - Time::Delta(), 0.0f);
    if (nowTimer == 0)
        canShowInterstitial = true;
}

// Under isExp3 only a player who has never changed region is spared. Otherwise it takes the first
// session, and either a rewarded ad seen early under isExp or, under isExp2, still being in region
// 0 of planet 0.
bool AdsBehaviour::IsPlayerSpared() const {
    if (isExp3)
        return PlayerData::DataStatistic().CountChangeRegions() == 0;
    const bool isAtTheStart = CurrentPlanet().GetIdPlanet() == 0 && CurrentPlanet().GetIdCurrentRegion() == 0;
    return isFirstSession && ((isExp && seenRewardInFirstSession) || (isExp2 && isAtTheStart));
}

void AdsBehaviour::ShowInterstitial(bool withResetTimer, bool fromEvent) {
    // Before Init there is no instance, and the call does nothing. The timer flag is not asked
    // here, so the caller has to choose the moment.
    if (!current || current->IsPlayerSpared())
        return;
    KorrimatLocator::getPlugin().ShowInterstitial();
    if (withResetTimer)
        ResetTimer();

    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    ++statistics.ValueOfWatchedInterstitial;
    ++statistics.InterstitialADWatchedDaily;
    if (!fromEvent && !GameEventSystem::AnyEventsControllerIsActive())
        PopupSystem::Instance().OpenPopup<RewardsForInterstitialAds>();
}

void AdsBehaviour::RecalculateDelay(TypeAds typeAd) {
    if (!current)
        return;
    typeAd == TypeAds::Interstitial ? current->Hasten() : current->PutOff();
    // Whichever ad it was, the next interstitial waits for the countdown to run out again.
    current->canShowInterstitial = false;
}

void AdsBehaviour::Hasten() {
    // From 120 with a step of 10 the next wait is 110, and it never drops below minDelay.
    currentDelay = std::max(currentDelay - interstitialReduceParameter, minDelay);
    nowTimer = currentDelay;
}

void AdsBehaviour::PutOff() {
    // Outside isExp3 the running countdown is only topped up: with a pause of 30, 12 seconds left
    // become 30, while 50 stay 50. Under isExp3 it restarts in full, from the delay before the
    // increase below.
    nowTimer = isExp3 ? currentDelay : std::max(nowTimer, interstitialAndRewardDelay);
    currentDelay = std::min(currentDelay + interstitialIncreaseParameter, maxDelay);
    // Counts only while the planet has a single region open. IsPlayerSpared reads it under isExp.
    if (isFirstSession && CurrentPlanet().PlanetProgressData().GetNumberOpenedRegions() == 1)
        seenRewardInFirstSession = true;
}

void AdsBehaviour::SetRewardTypeToEventProperties(TypeAdWarning typeAd) {
    AmplitudeAnalytics::SetImpressionEventData({{"reward_ad_type", std::string(EnumName(typeAd))}});
}
