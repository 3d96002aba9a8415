#pragma once

#include "player_data/records/player_timers_data.h"

// The game's one list of timers, in the order they were added. It may hold several of a type.
class PlayerTimersDataWrapper {
public:
    explicit PlayerTimersDataWrapper(PlayerTimersData& playerTimersData) : data(playerTimersData) {}

    // The timer at an index, or the first of a type; null when there is none.
    std::shared_ptr<TimerObject> GetTimer(int index) const;
    std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) const;
    std::vector<std::shared_ptr<TimerObject>> GetAllTimer() const { return data.Timers; }
    int GetCountOfTimers() const { return static_cast<int>(data.Timers.size()); }

    void AddTimer(std::shared_ptr<TimerObject> timer);
    void RemoveTimer(const std::shared_ptr<TimerObject>& timer);
    // Keeps, of each type (and of double coins, of each currency), only the timer with the most time left.
    void FixDoubleTimers();

    // The clock's time at the last save.
    double SaveTime() const { return data.NewSaveTime; }
    void SetSaveTime(double time) { data.NewSaveTime = time; }

private:
    PlayerTimersData& data;
};
