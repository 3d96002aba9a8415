#pragma once

#include <string>
#include <vector>

// The calls that the publisher's SDK makes to its native half.
class PublisherBridge {
public:
    // Starts the publisher's own analytics. Events logged before that are dropped.
    bool Init(bool isPersonalized, const std::string& country);
    // The event's name, then up to four texts.
    void LogEvent(const std::vector<std::string>& texts);

    std::string GetUser() const;
    std::string GetReferrer() const;
    // The device's country as the EU spells it ("EL", "UK"), or empty.
    std::string GetCountry() const;
    // A consent given outside the game: 1 allows, 2 denies, 0 is none. A desktop holds none.
    int IsAllowedPersonalization() const { return 0; }
};
