#pragma once

#include "korrimat/i_korrimat.h"

class UserPrivacy;

// The way to the publisher's SDK.
class KorrimatLocator {
public:
    // The plugin of the first screen. Asked while there is none, it gives one that does nothing for the rest of the
    // run.
    static IKorrimat& getPlugin();
    static UserPrivacy& UserPrivacyData();
    // Forgets the plugin and the player's privacy choices, as a new run of the program has neither. For tests, which
    // play many runs in one process.
    static void Reset();
};
