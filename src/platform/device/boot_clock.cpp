/*
 * Measures time by a kernel clock that counts suspended time, and gives the age of an earlier
 * reading when it came from the same boot.
 */
#include "platform/device/boot_clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <fstream>
#include <system_error>

namespace {

double SecondsSinceBoot() {
    timespec time{};
    if (clock_gettime(CLOCK_BOOTTIME, &time) != 0)
        throw std::system_error(errno, std::generic_category(), "The machine's boot clock cannot be read");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::string MachineBoot() {
    std::string boot;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
    return boot;
}

} // namespace

// The boot is chosen first, in member order, so the source is tested before it is moved from.
BootClock::BootClock(std::function<double()> source)
    : boot(source ? virtualBoot : MachineBoot()), source(source ? std::move(source) : SecondsSinceBoot) {}

std::optional<double> BootClock::SecondsSince(const std::string& readingBoot, double readingSeconds) const {
    const double since = Now() - readingSeconds;
    // The negated comparison also turns away NaN.
    if (readingBoot.empty() || readingBoot != boot || !(since >= 0) || !std::isfinite(since))
        return std::nullopt;
    return since;
}
