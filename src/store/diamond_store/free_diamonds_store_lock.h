#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "store/ads/type_ad_warning.h"

class Text;

// A few diamonds for a video, once every half hour.
class FreeDiamondsStoreLock : public Component {
public:
    void Fields(Binder& b) override;

    void Refresh();
    void ShowVA();
    // Replaces a lock that is running.
    static void SetLockTimer();

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    // A VideoOffer, which itself waits for a video to be ready.
    Ref<Node> videoAdsButton;
    Ref<Node> lockedButton;
    Ref<Text> timerText;
    Ref<Text> rewardText;
    TypeAdWarning typeAdWarning = TypeAdWarning::DiamondsStore;
    Sprite diamondSprite;
};
