/*
 * Looks up, adds and removes timers directly in the record's own list, scanning from the front, so
 * the order of adding decides which of several equals is found or kept.
 */
#include "player_data/clock/player_timers_data_wrapper.h"

#include "player_data/clock/time_controller.h"

#include <map>
#include <utility>

// An index past the end gives null, which lets a loop by index end properly even when the list
// changes under it.
std::shared_ptr<TimerObject> PlayerTimersDataWrapper::GetTimer(int index) const {
    return index >= 0 && index < GetCountOfTimers() ? data.Timers[index] : nullptr;
}

std::shared_ptr<TimerObject> PlayerTimersDataWrapper::GetTimer(TypeTimer typeTimer) const {
    const auto found = std::ranges::find(data.Timers, typeTimer, &TimerObject::TypeTimer);
    return found == data.Timers.end() ? nullptr : *found;
}

void PlayerTimersDataWrapper::AddTimer(std::shared_ptr<TimerObject> timer) {
    if (timer)
        data.Timers.push_back(std::move(timer));
}

// Compares pointers, not contents. Later timers move down one index, and a timer not in the list
// changes nothing.
void PlayerTimersDataWrapper::RemoveTimer(const std::shared_ptr<TimerObject>& timer) {
    if (const auto found = std::ranges::find(data.Timers, timer); found != data.Timers.end())
        data.Timers.erase(found);
}

void PlayerTimersDataWrapper::FixDoubleTimers() {
    // Timers that end this close together count as equal, and the earliest in the list is kept.
    constexpr double tolerance = 0.1;
    const auto timeLeft = [](const auto& timer) { return TimeController::Instance().GetTimeLeft(timer); };

    // Each coin currency has its own double-coins timer, and one without a currency doubles the Default coins.
    const auto kindOf = [](const TimerObject& timer) {
        const bool isDoubleCoins = timer.TypeTimer == TypeTimer::DoubleCoinsTimer;
        return std::pair(timer.TypeTimer,
                         isDoubleCoins && !timer.TimerProperties.empty() ? timer.TimerProperties.front() : 0);
    };
    // The groups hold their own pointers, so removing from the list below doesn't disturb the
    // loops.
    std::map<std::pair<TypeTimer, int>, std::vector<std::shared_ptr<TimerObject>>> groups;
    for (const auto& timer : data.Timers)
        groups[kindOf(*timer)].push_back(timer);

    for (const auto& [kind, group] : groups) {
        const double longest = timeLeft(std::ranges::max(group, {}, timeLeft));
        bool isOneKept = false;
        for (const auto& timer : group) {
            // With 50, 99.95 and 100 seconds left, the first goes as 50 short of the longest, the
            // second stays as only 0.05 short, and the third goes because one is already kept.
            if (isOneKept || longest - timeLeft(timer) >= tolerance)
                RemoveTimer(timer);
            else
                isOneKept = true;
        }
    }
}
