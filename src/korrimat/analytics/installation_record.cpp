/*
 * Keeps counters and first-time marks in the preference store, under keys that begin with the
 * owner's prefix, so that back ends do not mix theirs.
 */
#include "korrimat/analytics/installation_record.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

constexpr double startOf2010 = 1262304000;
constexpr double secondsPerDay = 86400;

} // namespace

InstallationRecord::InstallationRecord(const std::string& ownPrefix) : prefix("r26h22lu757oz7x358l70u_" + ownPrefix) {}

int InstallationRecord::Count(const char* name) const {
    // Adding 1.0 makes the sum a double, so the addition cannot overflow an int.
    const int count = ToInt(Services::Preferences().GetInt(Key(name)) + 1.0);
    Services::Preferences().SetInt(Key(name), count);
    return count;
}

int64_t InstallationRecord::DaysSinceFirst(const char* name) const {
    PreferenceStore& preferences = Services::Preferences();
    const int now = ToInt(Services::Clock().Now() - startOf2010);
    const int first = ParseNumber<int>(preferences.GetString(Key(name))).value_or(0);
    // Rounded down, 86399 seconds are still day 0 and 86400 are day 1; a clock set back gives a
    // negative day. A mark of 0 or less is replaced by the present time.
    if (first > 0)
        return ToInt(std::floor((static_cast<double>(now) - first) / secondsPerDay));
    preferences.SetString(Key(name), std::to_string(now));
    return 0;
}

bool InstallationRecord::NoteLaunchAndTakeRetention() const {
    const std::string sentKey = Key("retention1_sent");
    // Day 0 and day 2 both fail here, so a player who skips day 1 never counts as returned.
    if (DaysSinceFirst("first_open_sent") != 1 || Services::Preferences().GetInt(sentKey) != 0)
        return false;
    Services::Preferences().SetInt(sentKey, 1);
    return true;
}
