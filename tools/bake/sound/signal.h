#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bake {

constexpr int SampleRate = 44100;

// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<float>;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

inline float FromDecibels(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

} // namespace bake
