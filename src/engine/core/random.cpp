#include "engine/core/random.h"

#include "engine/core/run_statics.h"

int RandomGenerator::Int(int min, int end) {
    if (end <= min)
        return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Float(float min, float max) {
    constexpr uint64_t steps = (1 << 24) - 1; // As many as a float tells apart.
    return std::lerp(min, max, static_cast<float>(Next() & steps) / steps);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const Vec2 direction = Direction();
    return direction * std::sqrt(Float());
}

Vec2 RandomGenerator::Direction() {
    const float angle = Float(0, 360) * degreesToRadians;
    return {std::cos(angle), std::sin(angle)};
}

// Steps by the golden ratio and scrambles the bits (the SplitMix64 method).
uint64_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}
// Each run begins its draws anew, as a new process does before the game seeds them.
FORGOTTEN_WITH_THE_RUN([] { Random() = RandomGenerator(); });
