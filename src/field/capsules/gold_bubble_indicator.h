#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

class FadingTooltip;
class Image;
class Text;

// The bubbles of a later region: how many are left, each a tap away from being a capsule, or when they come back.
class GoldBubbleIndicator : public Component {
public:
    void Fields(Binder& b) override;

    // The bubbles are ready after `chargeTime`, in server seconds; a whole recharge takes `fullTime`.
    void SetValues(double chargeTime, float fullTime, int bubblesLeft, int bubblesMax);

    // The player's tap.
    void Recharge();
    // Asks for a capsule in that region.
    static inline Event<int> OnClickedActive;

private:
    void OnDestroy() override { OnClickedActive.Clear(); }

    void ShowRegion(int idRegion);

    Ref<Image> emptyCapsule;
    Ref<Image> filledCapsule;
    Ref<Node> timerGroup;
    Ref<Text> timerText;
    Ref<Node> badge;
    Ref<Text> countText;
    Ref<FadingTooltip> tooltip;
    std::vector<Sprite> bubbleSprites; // From the first region that has bubbles.

    bool ready = false;
};
