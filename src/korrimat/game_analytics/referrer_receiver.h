#pragma once

#include <string>

// The link that the game was installed through, and the kind of traffic that its parameters point to.
class ReferrerReceiver {
public:
    explicit ReferrerReceiver(std::string referrer);

    const std::string& GetFullReferrerString() const { return fullReferrerString; }
    const std::string& GetTypeReferrer() const { return typeReferrer; }

private:
    std::string fullReferrerString;
    std::string typeReferrer;
};
