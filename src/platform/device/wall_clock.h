#pragma once

#include <functional>
#include <string>

// The device's date and time, which a test may replace. The game's rules go by the synchronised clock instead.
class WallClock {
public:
    // With no source it is the machine's clock.
    explicit WallClock(std::function<double()> source = {});

    // Seconds since 1970, UTC.
    double Now() const { return source(); }

    // The local date and time in a strftime pattern such as "%Y-%m-%d", so many calendar days from now.
    std::string LocalText(const char* pattern, int daysFromNow = 0) const;
    // Seconds that local time is ahead of UTC now.
    int UtcOffset() const;

private:
    std::function<double()> source;
};
