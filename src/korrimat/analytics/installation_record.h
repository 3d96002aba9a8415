#pragma once

#include <cstdint>
#include <string>

// What one back end remembers of this installation, in the plain preference store.
class InstallationRecord {
public:
    // The back end's keys are the SDK's prefix, then this one, then a name.
    explicit InstallationRecord(const std::string& ownPrefix = "");
    std::string Key(const char* name) const { return prefix + name; }

    // Adds one to a counter, and gives the new count.
    int Count(const char* name) const;
    // Whole days since this was first asked under that name.
    int64_t DaysSinceFirst(const char* name) const;

    // Notes a launch. True for the first one that falls on the day after the first of all, and never again.
    bool NoteLaunchAndTakeRetention() const;
    int CountRewardedVideo() const { return Count("rewarded_counter"); }

private:
    std::string prefix;
};
