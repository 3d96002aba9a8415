#pragma once

class Cat;

// Now and then picks a creature that has just appeared, for an upgrade in return for a video.
class UpgradeCreatureController {
public:
    // Marks the creature if the time is right. It may be null.
    static void ShowUpgradeCreatureButton(Cat* creature);
};
