#pragma once

#include "engine/scene/component.h"

class Text;

// The diamond store's free box, which opens once every four hours. It looks after itself: the store only has to hold
// <Node use="chests/loot_box"/>, a card that takes the width of its column.
class RewardStoreLootBox : public Component {
public:
    void Fields(Binder& b) override;

    static bool IsLocked();

    void Refresh();
    void TakeChest();

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    Ref<Node> lockedButton;
    Ref<Node> getButton;
    Ref<Text> timerText;
};
