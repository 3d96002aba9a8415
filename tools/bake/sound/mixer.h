#pragma once

#include "bake/sound/score.h"
#include "bake/sound/signal.h"

namespace bake {

// Plays a whole score, as loud as its peak asks. An effect is one channel that ends in silence; a loop is two channels
// whose end runs into their start.
std::vector<Signal> Mix(const Score& score);

} // namespace bake
