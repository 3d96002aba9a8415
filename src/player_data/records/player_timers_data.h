#pragma once

#include "player_data/clock/timer_object.h"

#include <memory>
#include <vector>

class Archive;

struct PlayerTimersData {
    std::vector<std::shared_ptr<TimerObject>> Timers;
    double NewSaveTime = 0; // the clock's time at the last save

    void Fields(Archive& a);
};
