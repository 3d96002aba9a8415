/*
 * Plays the map's two flights as unscaled tweens, so a slowed or paused game clock does not hold
 * them up. A flight begins in StartFlight, and its stars streak on until the matching Finalize
 * call stops them. After ZoomOut that call also restores elastic scrolling; after ZoomIn it fades
 * the sky away. The callbacks tell the caller when to go on.
 */
#include "space/map/zoom_animation.h"

#include "engine/render/particles.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

REGISTER_COMPONENT(ZoomAnimation);

namespace {

// In multiples of the animation's time.
constexpr float zoomOutLength = 1.2f;
constexpr float zoomInLength = 1.6f;
constexpr float revealLength = 0.4f;

// In plain seconds, unlike the lengths above. At the default time of 0.7 it comes before the end
// of the fade, so onCovered runs ahead of onFade.
constexpr float secondsUntilCovered = 0.4f;
constexpr float warpSpeed = 1100;

} // namespace

void ZoomAnimation::Fields(Binder& b) {
    b("zoomed", zoomed)("particles", particles)("spaceCanvasGroup", spaceCanvasGroup);
    b("objectsCanvasGroup", objectsCanvasGroup)("scrollRect", scrollRect)("blocker", blocker);
    b("spaceAnimationScale", spaceAnimationScale)("spaceAnimationTime", spaceAnimationTime);
    b("spaceAnimationEase", spaceAnimationEase);
}

void ZoomAnimation::ZoomOut(Callback<> onFade, Callback<> onCovered) {
    StartFlight(-warpSpeed);
    spaceCanvasGroup->alpha = objectsCanvasGroup->alpha = 0;
    zoomed->SetScale(spaceAnimationScale);
    // With the default 0.7 the fade ends at 0.7 seconds, but the scale settles only at 1.2 * 0.7 =
    // 0.84.
    Tween::Sequence(this)
        .Append(Tween::Fade(spaceCanvasGroup, 1, spaceAnimationTime).Eased(Ease::OutQuart).OnComplete(onFade))
        .Join(Tween::Scale(zoomed, 1, zoomOutLength * spaceAnimationTime).Eased(Ease::OutCubic))
        .Join(Tween::Fade(objectsCanvasGroup, 1, spaceAnimationTime).Eased(Ease::OutCubic))
        .InsertCall(secondsUntilCovered, this, [onCovered] { onCovered(); })
        .Eased(spaceAnimationEase)
        .Unscaled();
}

void ZoomAnimation::FinalizeZoomOut() {
    scrollRect->movement = ScrollView::Movement::Elastic;
    particles->Stop();
}

void ZoomAnimation::ZoomIn(Callback<> onClose) {
    StartFlight(warpSpeed);
    // The planet fades only in the last stretch, so that it is seen to fill the screen.
    const float seconds = zoomInLength * spaceAnimationTime;
    // With the default 0.7 the zoom takes 1.12 seconds, and the objects fade from 0.42 to its end.
    Tween::Sequence(this)
        .Append(Tween::Scale(zoomed, spaceAnimationScale, seconds).Eased(Ease::InCubic))
        .Insert(seconds - spaceAnimationTime,
                Tween::Fade(objectsCanvasGroup, 0, spaceAnimationTime).Eased(Ease::InQuint))
        .Eased(spaceAnimationEase)
        .Unscaled()
        .OnComplete(std::move(onClose));
}

void ZoomAnimation::FinalizeZoomIn(Callback<> onComplete) {
    particles->Stop();
    Tween::Fade(spaceCanvasGroup, 0, revealLength * spaceAnimationTime).Unscaled().OnComplete(std::move(onComplete));
}

void ZoomAnimation::StartFlight(float starSpeed) {
    blocker->SetActive(true);
    // Elastic scrolling would pull the content back within its bounds during the flight.
    scrollRect->movement = ScrollView::Movement::Unrestricted;
    particles->speed = {starSpeed / 2, starSpeed};
    particles->Play();
}
