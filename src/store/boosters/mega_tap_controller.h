#pragma once

// The mega tap from the diamond store: for some hours every tap pays ten times over. It runs on a saved timer.
class MegaTapController {
public:
    // Starts it, or adds another term to one that runs. Saves nothing.
    static void Activate();

    // False on an event's reward planet, though the time runs on there.
    static bool IsActive();
    // Seconds; 0 when it is not running.
    static double GetTimeLeft();

    // Whether the store has it as news for the player.
    static bool IsChestFirstAppearedInStore();
};
