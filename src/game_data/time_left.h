#pragma once

#include "engine/core/math.h"

// A count of seconds as a countdown shows it. A negative one is zero, and the hours go past 24.
struct TimeLeft {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    TimeLeft(int hours, int minutes, int seconds) : Hours(hours), Minutes(minutes), Seconds(seconds) {}
    TimeLeft(double time) {
        const int whole = std::max(ToInt(time), 0);
        *this = {whole / 3600, whole / 60 % 60, whole % 60};
    }
};
