/*
 * Gives the device's local date and time as text, and its offset from UTC, both worked out from
 * the seconds that a replaceable source returns.
 */
#include "platform/device/wall_clock.h"

#include "engine/core/math.h"

#include <chrono>
#include <ctime>

namespace {

double MachineTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm LocalDate(double time) {
    const auto seconds = ToInt<std::time_t>(time);
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

} // namespace

WallClock::WallClock(std::function<double()> source) : source(source ? std::move(source) : MachineTime) {}

std::string WallClock::LocalText(const char* pattern, int daysFromNow) const {
    std::tm date = LocalDate(Now());
    date.tm_mday += daysFromNow;
    // With -1, mktime works out summer time for the new day; it also carries day 32 of January
    // into February.
    date.tm_isdst = -1;
    std::mktime(&date);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &date)};
}

int WallClock::UtcOffset() const {
    return static_cast<int>(LocalDate(Now()).tm_gmtoff);
}
