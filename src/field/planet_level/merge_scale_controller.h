#pragma once

#include "engine/scene/node.h"

class MergeProgressBar;

// Decides whether the planet's level bar is shown: from the purchase of its upgrade on, and never on the space map.
class MergeScaleController : public Component {
public:
    void Fields(Binder& b) override;

    // Decides again, and redraws the bar. Does nothing without a main screen.
    static void Refresh();
    // Merges send sparks, and so count towards the level, only while this holds.
    static bool CanMergeScaleBeShowed();
    // Where the sparks fly to, in the world.
    static Vec2 ProgressPosition();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<MergeScaleController> instance;

    Ref<MergeProgressBar> mergeProgress;
    bool isExp = false;
    Scope waitingForCreature;
};
