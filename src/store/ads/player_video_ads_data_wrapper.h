#pragma once

#include "engine/core/event.h"
#include "store/ads/player_video_ads_data.h"
#include "store/ads/type_ad_warning.h"

// The bookkeeping in which every rewarded video ends, whatever it paid for.
class PlayerVideoAdsDataWrapper : public Owner {
public:
    PlayerVideoAdsDataWrapper(PlayerVideoAdsData& record, bool isItNewPlayer);

    // Counts a video that was watched to its end, and tells the pacing of interstitials. Saves nothing.
    void CountShowedAd(TypeAdWarning type);
    static inline Event<> OnAdFinished;

    // Quotas are kept and reported, but none holds a video back: this is always true.
    bool IsAdAvailable(TypeAdWarning type);
    int GetIdQuota() const { return record.IdQuota; }

    // Interstitials.
    const std::string& NewInterstitialModelGroup() const { return record.NewInterstitialModelGroup; }
    void SetNewInterstitialModelGroup(std::string group) { record.NewInterstitialModelGroup = std::move(group); }
    bool SeenInterstitialNormaly() const { return record.SeenInterstitialNormaly; }
    void SetSeenInterstitialNormaly(bool value) { record.SeenInterstitialNormaly = value; }

private:
    void Initialize();
    void CheckSizeOfAray(TypeAdWarning type);

    PlayerVideoAdsData& record;
};
