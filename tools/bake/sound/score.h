#pragma once

#include <string_view>
#include <vector>

#include "bake/core/files.h"
#include "bake/sound/instrument.h"

namespace bake {

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;    // seconds
    double length = 0;   // seconds
    double pitch = 0;    // in semitones; A4 is 69
    double endPitch = 0; // differs in a glide
    double volume = 1;
    double pan = 0; // -1 is left, 1 is right
};

// A piece of sound as its text describes it. The language is explained in docs/content.md.
struct Score {
    static Score Parse(const Path& file, std::string_view source);

    std::vector<Note> notes;
    double length = 0; // seconds, to the end of the longest track
    bool loops = false;
    double peak = -6; // decibels below full scale
    double reverbAmount = 0;
    double reverbSeconds = 1;
};

} // namespace bake
