#pragma once

#include "engine/core/callback.h"
#include "store/ads/type_ad_warning.h"

// The one way to play a rewarded video and be paid for it:
//
//     RewardedVideo::Play(TypeAdWarning::MoneyBox, {Application(), &DoubleTheBox}, {this, &Popup::Refresh});
//
// For the button that offers it, see the layout ads/video_offer.
namespace RewardedVideo {

// One is loaded, and none is playing.
bool IsReady();

// False, with nothing called, unless a video is ready. Neither callback runs before this returns.
//
// `pay` runs exactly once if the video is watched to its end; then the video is counted and the game saved. So grant
// the whole reward there, and leave only its showing for later. The back key closes no popup while a video plays, but
// what may be gone by then for another reason must not own `pay`: give it to Application().
//
// `closed` runs when the video has gone, watched or not.
bool Play(TypeAdWarning placement, Callback<> pay, Callback<> closed = nullptr);

} // namespace RewardedVideo
