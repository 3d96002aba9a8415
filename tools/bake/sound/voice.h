#pragma once

#include "bake/sound/score.h"
#include "bake/sound/signal.h"

namespace bake {

// The sound of one note, from its strike until it has died away. It starts and ends in silence.
Signal Play(const Note& note);

} // namespace bake
