#pragma once

#include "engine/scene/component.h"

class CreateGameItemsLogic;

// Where capsules come from besides the running timer: those missed while away, and the bubbles of the later regions.
class CapsuleSpawnController : public Component {
public:
    // The regions whose capsules are released by hand, from bubbles that an upgrade gives.
    static constexpr int firstBubbleRegion = 1;
    static constexpr int lastBubbleRegion = 3;
    static bool HasBubbles(int planetIndex, int regionIndex);

    // The seconds between two capsules of the current planet's first region, without the boost: now, or at a level of
    // the upgrade.
    static float CapsuleTime() { return CapsuleTime(CapsuleTimeLevel()); }
    static float CapsuleTime(int level);
    static int CapsuleTimeLevel();

    void SetCreateGameItemsLogic(Ref<CreateGameItemsLogic> logic);

    // One for each whole capsule time, as far as there is room. The timer starts over.
    void CreateMissedCapsules(double timeOfAbsenceInSec);

    // Refills the bubbles that are due, on every owned planet, and keeps the indicator current.
    void CheckBubblesInRegions();
    void CheckBubblesInRegion(int planetIndex, int regionIndex);
    void RefreshIndicator(int planetIndex, int regionIndex);

private:
    Ref<CreateGameItemsLogic> createGameItemsLogic;
};
