#pragma once

#include <cstdint>

// The frame clocks, in seconds since the start. They move only between frames; the calendar is not their business.
class Time {
public:
    static constexpr float fixedStep = 0.02f;

    // Game time follows the scale. Inside a fixed step, Delta is that step.
    static double Now() { return now; }
    static float Delta() { return inFixedStep ? fixedStep : delta; }
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

    // Real time ignores the scale, and includes what was spent in the background.
    static double Real() { return real; }
    static float RealDelta() { return realDelta; }
    // Real time without what was spent in the background.
    static double InForeground() { return real - away; }

    static double Fixed() { return static_cast<double>(fixedSteps) / stepsPerSecond; }
    static int64_t FixedSteps() { return fixedSteps; }
    static int64_t Frame() { return frame; }

private:
    friend class Engine;

    static constexpr int stepsPerSecond = 50;

    static inline double now = 0;
    static inline double real = 0;
    static inline double away = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline int64_t fixedSteps = 0;
    static inline int64_t frame = 0;
    static inline bool inFixedStep = false;
};
