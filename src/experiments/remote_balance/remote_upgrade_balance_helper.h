#pragma once

// The experiment with the other economy. Its tables and formulas lie with the features that they change.
class RemoteUpgradeBalanceHelper {
public:
    // Also true for a player of Featuring.
    static bool IsExperimentActive();

    // The wait for the free creature chest: Check begins the first, short one; Apply begins the next.
    static void CheckNewDelayFreeChest();
    static void ApplyNewDelayFreeChest();

    // A planet without an entry is at level 1, and stays there.
    static int GetLastLevelUp(int planetId);
    static void SetLastLevelUp(int planetId, int level);
};
