/*
 * Plays a rewarded video through the ad plugin and pays for it. Play raises a shared flag that
 * makes further calls refuse, then hands the plugin two callbacks: one pays, counts and saves
 * after a watched video, the other only reports that the video has gone.
 */
#include "store/ads/rewarded_video.h"

#include "engine/core/log.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/ads_behaviour.h"
#include "store/ads/player_video_ads_data_wrapper.h"

namespace {

void Settle(TypeAdWarning placement, const Callback<>& pay) {
    PlayerData::IsRewardShowing = false;
    // Whatever was granted before a fault must still reach the save.
    Guarded([&] { pay(); });
    PlayerData::DataStatistic().SetAdWarningAsShowed(placement);
    PlayerData::DataVideoAds().CountShowedAd(placement);
    PlayerData::Save(true);
}

void End(const Callback<>& closed) {
    // Cleared here as well, since a video closed early does not reach Settle and would otherwise
    // block every later one.
    PlayerData::IsRewardShowing = false;
    closed();
}

} // namespace

bool RewardedVideo::IsReady() {
    return !PlayerData::IsRewardShowing && KorrimatLocator::getPlugin().IsRewardedVideoLoaded();
}

bool RewardedVideo::Play(TypeAdWarning placement, Callback<> pay, Callback<> closed) {
    if (!IsReady())
        return false;
    PlayerData::IsRewardShowing = true;
    AdsBehaviour::SetRewardTypeToEventProperties(placement);
    KorrimatLocator::getPlugin().ShowRewardedVideoAd({Application(), [placement, pay] { Settle(placement, pay); }},
                                                     {Application(), [closed] { End(closed); }});
    return true;
}
