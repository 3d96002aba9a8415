#include "bake/sound/instrument.h"

#include <algorithm>

namespace bake {

namespace {

constexpr double Held = 60; // a decay too slow to hear

const std::vector<Instrument> Instruments = {
    // A wooden bar under a yarn beater.
    {.name = "mallet", .attack = 0.003, .release = 0.25, .tones = {{1, 1, 0.4}, {4, 0.16, 0.06}, {9.9, 0.02, 0.015}}},
    // Small and glassy. The second, slightly sharp fundamental makes it shimmer.
    {.name = "bell",
     .attack = 0.002,
     .release = 0.5,
     .tones = {{1, 0.8, 0.9}, {1.003, 0.2, 1.1}, {2, 0.22, 0.45}, {3, 0.06, 0.25}, {5.4, 0.04, 0.08}}},
    // A harp string, whose overtones fade first.
    {.name = "pluck",
     .attack = 0.004,
     .release = 0.3,
     .tones = {{1, 0.8, 0.6}, {2, 0.36, 0.3}, {3, 0.16, 0.18}, {4, 0.08, 0.11}, {5, 0.04, 0.07}, {6, 0.02, 0.05}}},
    {.name = "flute",
     .attack = 0.07,
     .release = 0.07,
     .tones = {{1, 0.8, 4}, {2, 0.14, 2}, {3, 0.05, 1.5}},
     .noises = {{2, 0.03, 0.3}},
     .vibrato = 0.12},
    // Detuned voices that drift against each other.
    {.name = "pad",
     .attack = 0.7,
     .release = 0.3,
     .tones = {{1, 0.5, Held}, {0.9965, 0.2, Held}, {1.004, 0.2, Held}, {2.002, 0.16, Held}, {2.996, 0.05, Held}}},
    // Enough overtones to be heard through a laptop's speakers.
    {.name = "bass", .attack = 0.012, .release = 0.08, .tones = {{1, 0.8, 0.7}, {2, 0.4, 0.4}, {3, 0.14, 0.22}}},
    {.name = "bubble", .attack = 0.004, .release = 0.03, .tones = {{1, 1, 0.05}, {2, 0.06, 0.025}}, .scoop = -9},
    {.name = "drum",
     .attack = 0.003,
     .release = 0.08,
     .tones = {{1, 1, 0.06}, {2.3, 0.2, 0.025}},
     .noises = {{6, 0.1, 0.01}},
     .scoop = 7},
    {.name = "shaker", .attack = 0.012, .release = 0.04, .noises = {{1, 1, 0.09}}},
    {.name = "sleigh",
     .attack = 0.008,
     .release = 0.1,
     .tones = {{1, 0.25, 0.2}, {1.13, 0.2, 0.18}, {1.41, 0.2, 0.15}, {1.87, 0.12, 0.12}, {2.31, 0.08, 0.1}},
     .noises = {{2, 0.5, 0.12}}},
    {.name = "breeze", .attack = 0.15, .release = 0.1, .noises = {{1, 1, Held}}},
};

} // namespace

const Instrument* Instrument::Find(std::string_view name) {
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    return found == Instruments.end() ? nullptr : &*found;
}

} // namespace bake
