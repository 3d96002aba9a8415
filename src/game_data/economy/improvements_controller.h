#pragma once

#include "engine/scene/component.h"

// Unlocks a planet's upgrades as its creatures are discovered, and counts the merges after which the shop lists them.
// A component of the main screen.
class ImprovementsController : public Component {
public:
    // Checks the current planet again.
    static void Refresh();
    // A cloud restore refunds all upgrades: this makes every planet offer at once those it had unlocked.
    static void ShowAfterRestore();
    // Whether the latest check found an upgrade that the shop lists and the player has not seen.
    static bool HasNewImprovements();

    // Counts a merge on the current planet.
    static void TryAddMerge();

private:
    void OnCreate() override;
};
