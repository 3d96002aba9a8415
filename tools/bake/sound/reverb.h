#pragma once

#include "bake/sound/signal.h"

namespace bake {

// Puts one or two channels into a soft-walled room, whose echoes take `seconds` to fall by 60 decibels. The channels
// keep their length, so they need room at the end for the tail.
void AddReverb(std::vector<Signal>& channels, double amount, double seconds);

} // namespace bake
