#pragma once

#include <functional>
#include <optional>
#include <string>

// The time since the machine started, its sleep included. No player can set it and it runs while the game is closed,
// so it measures how long ago something happened, however the device's date was moved meanwhile. Its readings are
// comparable only on the boot that they were taken on.
class BootClock {
public:
    // With no source it is the machine's own clock and boot. A source is a boot of its own, which lasts for as long
    // as the source says.
    explicit BootClock(std::function<double()> source = {});

    // Seconds since the boot.
    double Now() const { return source(); }
    // Tells this boot from any other; empty where the machine does not say, which matches no boot.
    const std::string& Boot() const { return boot; }
    // How long ago a reading was taken; none for a reading of another boot, or of one that this clock is behind.
    std::optional<double> SecondsSince(const std::string& readingBoot, double readingSeconds) const;

    static constexpr char virtualBoot[] = "virtual";

private:
    std::string boot;
    std::function<double()> source;
};
