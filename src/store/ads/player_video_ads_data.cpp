/*
 * Binds the ad record's members to the text keys of the archive in one routine. A renamed key
 * would no longer match the value kept under the old one.
 */
#include "store/ads/player_video_ads_data.h"

#include "engine/core/archive.h"

void PlayerVideoAdsData::Fields(Archive& a) {
    a("AdLastUse", AdLastUse);
    a("AdCounter", AdCounter);
    a("TimerRechargeTime", TimerRechargeTime);
    a("MaxAllowedAdShows", MaxAllowedAdShows);
    a("SettingsVersion", SettingsVersion);
    a("IdQuota", IdQuota);
    a("AllAdsTimerRechargeTime", AllAdsTimerRechargeTime);
    a("AllMaxAllowedAdShows", AllMaxAllowedAdShows);
    a("AllAdLastUse", AllAdLastUse);
    a("NewInterstitialModelGroup", NewInterstitialModelGroup);
    a("SeenInterstitialNormaly", SeenInterstitialNormaly);
}
