#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

// The badge over a creature that can be upgraded for a video. It stays for a while, blinks, and lapses.
class UpgradeBadge : public Component {
public:
    void Fields(Binder& b) override;

    // It is the same size over any creature.
    void Show(float creatureScale, Callback<> onLapsed);
    void Hide();

private:
    Ref<Group> badge;
    Ref<Node> blickObject;
    Vec2 fromPosition{0};
    Vec2 toPosition{0};
    float timeMove = 1;
    float timePause = 1;

    Scope showing;
};
