#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "ui/sound/sound_name.h"

// A diamond that jumps out of a creature, bursts where it lands, and floats away.
class DiamondObjectScript : public Component {
public:
    void Fields(Binder& b) override;

    // At a point of the world. When asked to, it pays the diamonds at the burst.
    void Show(Vec2 position, uint64_t diamonds, bool addToDiamonds);
    // Called when it has played.
    Callback<DiamondObjectScript&> DiamondShowedAction;

private:
    void Jump();
    void Burst(uint64_t diamondsToPay);
    void Reset();

    Ref<Node> jumpingDiamond;
    Ref<Group> diamondInfoObject;
    Ref<Node> shineTransform;
    SoundName diamondSound;
};
