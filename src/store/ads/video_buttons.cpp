/*
 * Keeps the watch-video buttons in step with the ad plugin. VideoOffer swaps the real button for a
 * waiting one: it polls on update for a video being lost, and learns of a loaded one from the
 * waiting button's routine, which checks every half second and raises an event. The other
 * components set a button's look by its placement and give it a pulse.
 */
#include "store/ads/video_buttons.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"
#include "store/ads/player_video_ads_data_wrapper.h"

REGISTER_COMPONENT(WaitAdsButton);
REGISTER_COMPONENT(VideoOffer);
REGISTER_COMPONENT(VideoAdButton);
REGISTER_COMPONENT(AdsAnimationButton);

void WaitAdsButton::Fields(Binder& b) {
    b("loadingAdsImages", loadingAdsImages);
}

bool WaitAdsButton::IsAdsLoaded() {
    return KorrimatLocator::getPlugin().IsRewardedVideoLoaded();
}

void WaitAdsButton::StartCheckAds() {
    SetActive(true);
    // Drops a wait already under way, so that two checks never run side by side.
    StopRoutines();
    StartRoutine(CheckAds());
}

Routine WaitAdsButton::CheckAds() {
    constexpr double secondsBetweenChecks = 0.5;
    while (!IsAdsLoaded())
        co_await Seconds(secondsBetweenChecks);
    // The event is emptied before it is raised, so a handler that subscribes again during the
    // raise is kept for the next wait.
    std::exchange(OnAdsLoadedEvent, {}).Raise();
    SetActive(false);
}

void WaitAdsButton::OnEnable() {
    constexpr float fadeSeconds = 0.3f;
    constexpr float lagSeconds = 0.1f;
    float delay = 0;
    for (const Ref<Image>& dot : loadingAdsImages) {
        dot->color = Color::White().WithAlpha(0);
        Tween::Fade(dot, 1, fadeSeconds).Delay(delay).Loops(Tween::forever, Loop::Yoyo).EndsWith(&blinking);
        delay += lagSeconds;
    }
}

void VideoOffer::Fields(Binder& b) {
    b("videoAdsButton", videoAdsButton)("waitAdsButton", waitAdsButton);
}

void VideoOffer::OnUpdate() {
    if (videoAdsButton->IsActive() && !WaitAdsButton::IsAdsLoaded())
        Refresh();
}

void VideoOffer::Refresh() {
    const bool isLoaded = WaitAdsButton::IsAdsLoaded();
    videoAdsButton->SetActive(isLoaded);
    waitAdsButton->SetActive(!isLoaded);
    // Removed before it may be added, so repeated refreshes leave one handler. The new one must be
    // in place before StartCheckAds, which may find a video at once.
    waitAdsButton->OnAdsLoadedEvent.Remove(this);
    if (isLoaded)
        return;
    waitAdsButton->OnAdsLoadedEvent.Add(this, [this] { videoAdsButton->SetActive(true); });
    waitAdsButton->StartCheckAds();
}

void VideoAdButton::Fields(Binder& b) {
    b("videoAdType", videoAdType)("activeRegion", activeRegion).Optional("inactiveRegion", inactiveRegion);
    b("buttonImage", buttonImage)("stateSprites", stateSprites);
}

void VideoAdButton::OnUpdate() {
    // An empty isAvailable differs from both true and false, so the first update always refreshes.
    if (isAvailable != PlayerData::DataVideoAds().IsAdAvailable(videoAdType))
        Refresh();
}

void VideoAdButton::Refresh() {
    isAvailable = PlayerData::DataVideoAds().IsAdAvailable(videoAdType);
    activeRegion->SetActive(*isAvailable);
    if (inactiveRegion)
        inactiveRegion->SetActive(!*isAvailable);
    buttonImage->SetSprite(stateSprites.at(*isAvailable ? 0 : 1));
}

Tween AdsAnimationButton::Begin() {
    constexpr float restingScale = 0.95f;
    constexpr float pauseSeconds = 0.4f;
    // Two yoyo passes of 0.15 seconds return to the resting scale, so a whole cycle takes 0.3 +
    // 0.3 + 0.4 = 1 second.
    const auto beat = [this](float scale) {
        return Tween::Scale(node, scale, 0.15f).Eased(Ease::InOutQuad).Loops(2, Loop::Yoyo);
    };
    node->SetScale(restingScale);
    return Tween::Sequence(node).Append(beat(1.08f)).Append(beat(1)).AppendInterval(pauseSeconds).Loops(Tween::forever);
}
