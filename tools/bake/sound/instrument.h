#pragma once

#include <string_view>
#include <vector>

namespace bake {

// One strand of a timbre: a sine wave, or a band of noise.
struct Partial {
    double ratio; // to the note's frequency
    double level;
    double decay; // seconds to fall to about a third, at A4; higher notes die sooner
};

struct Instrument {
    // The instrument that scores call by this name, or null.
    static const Instrument* Find(std::string_view name);

    std::string_view name;
    double attack = 0;  // seconds to swell
    double release = 0; // the decay once the note is let go
    std::vector<Partial> tones{};
    std::vector<Partial> noises{};
    double scoop = 0;   // semitones off pitch at the strike: below for a bubble, above for a drum
    double vibrato = 0; // semitones
};

} // namespace bake
