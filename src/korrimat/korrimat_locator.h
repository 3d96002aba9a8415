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
};
