#pragma once

#include "engine/core/random.h"

// Does one random thing: mostly a tap on something that answers, now and then a drag, the back key, a wait or an
// absence.
void MonkeyAround(RandomGenerator& random);
