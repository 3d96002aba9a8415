#pragma once

#include "engine/core/math.h"
#include "engine/engine.h"

// Runs the engine on the virtual clock, sixty frames to the second.
inline void PlayFrames(int count = 1) {
    while (count-- > 0)
        Engine::Step(1.0 / 60);
}

inline void PlaySeconds(double seconds) {
    PlayFrames(RoundToInt(seconds * 60));
}
