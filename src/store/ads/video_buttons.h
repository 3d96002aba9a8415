#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "store/ads/type_ad_warning.h"
#include "ui/effects/looping_animation.h"

#include <optional>

class Image;

// Stands in for a watch-video button while no video is ready, and says when one is.
class WaitAdsButton : public Component {
public:
    void Fields(Binder& b) override;

    static bool IsAdsLoaded();

    // Shows the button until a video is ready, which may be at once. Hiding it ends the wait.
    void StartCheckAds();
    // Its handlers are dropped after each raise.
    Event<> OnAdsLoadedEvent;

private:
    void OnEnable() override;
    void OnDisable() override { blinking.End(); }
    Routine CheckAds();

    std::vector<Ref<Image>> loadingAdsImages;
    Scope blinking;
};

// Shows a watch-video button while a video is ready, and its waiting button the rest of the time. It needs no help from
// code: put <Node use="ads/video_offer" label="…" click="…"/> into a layout, and deactivate it to withdraw the offer.
class VideoOffer : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;
    void Refresh();

    Ref<Node> videoAdsButton;
    Ref<WaitAdsButton> waitAdsButton;
};

// Dresses a watch-video button according to whether its placement may still show videos.
class VideoAdButton : public Component {
public:
    void Fields(Binder& b) override;

    void Refresh();

private:
    void OnUpdate() override;

    TypeAdWarning videoAdType = TypeAdWarning::Mission;
    Ref<Node> activeRegion;
    Ref<Node> inactiveRegion;
    Ref<Image> buttonImage;
    std::vector<Sprite> stateSprites; // Available, then unavailable.

    std::optional<bool> isAvailable;
};

// The double beat of a watch-video button.
class AdsAnimationButton : public LoopingAnimation {
private:
    Tween Begin() override;
};
