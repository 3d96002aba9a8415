#pragma once

#include "engine/core/math.h"

#include <cstdint>

// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    // From `min` up to, but not including, `end`; `min` when that leaves nothing.
    int Int(int min, int end);
    // From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);
    Vec2 InsideUnitCircle();
    Vec2 Direction();

private:
    uint64_t Next();

    uint64_t state;
};

// The generator that the game's rules draw from: `Random().Int(0, 6)`. Assign to it to seed it.
RandomGenerator& Random();
