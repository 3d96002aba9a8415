#pragma once

#include "player_data/clock/timer_object.h"

// A bought bonus that lasts for as long as its one saved timer runs.
namespace BonusTimer {

// Starts it, or adds to what is left.
void Extend(TypeTimer type, double seconds);
// Asking drops a timer that has run out.
bool IsRunning(TypeTimer type);
double TimeLeft(TypeTimer type);

} // namespace BonusTimer
