/*
 * Synthesises one note by adding up its partials. Play sizes the signal and computes one frequency
 * curve, which the tones and noises share, so that glide, scoop and vibrato move them together.
 * Each partial fades at its own pace, and the envelope comes last, shaping their sum.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double ConcertPitch = 69;
constexpr double ConcertFrequency = 440;
constexpr double HighestFrequency = 14000; // anything above would only be shrill, or alias
constexpr double DecaysToSilence = 8;      // about 70 decibels
constexpr double SemitonesToHalveDecay = 30;
constexpr double ScoopSeconds = 0.018;
constexpr double VibratoRate = 5;
constexpr double VibratoOnsetSeconds = 0.5;
constexpr double NoiseBandwidth = 0.4; // as a share of the band's frequency

// The note's frequency at every sample, in radians a sample.
std::vector<double> FrequencyCurve(const Note& note, size_t length) {
    const Instrument& instrument = *note.instrument;
    std::vector<double> curve(length);
    for (size_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // The glide is even in semitones, arrives as the note is let go and stays at its end pitch
        // through the release.
        double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
        if (instrument.scoop != 0) {
            // The offset falls to about a third in each ScoopSeconds: a scoop of -9 starts nine
            // semitones low and is 3.3 low after 18 milliseconds.
            pitch += instrument.scoop * std::exp(-time / ScoopSeconds);
        }
        if (instrument.vibrato != 0) {
            pitch +=
                instrument.vibrato * std::min(time / VibratoOnsetSeconds, 1.0) * std::sin(Turn * VibratoRate * time);
        }
        // Pitch 69 gives 440 Hz, about 0.0627 radians a sample; twelve semitones more double it.
        curve[i] = Turn * ConcertFrequency * std::exp2((pitch - ConcertPitch) / 12) / SampleRate;
    }
    return curve;
}

// Multiplied in once a sample, this brings a level down to 1/e after `decaySeconds`.
double FallPerSample(double decaySeconds) {
    return std::exp(-1 / (decaySeconds * SampleRate));
}

// At pitch 99, thirty semitones above A4, a partial dies twice as fast; at 39 it lasts twice as
// long.
double DecaySeconds(const Partial& partial, const Note& note) {
    return partial.decay * std::exp2((ConcertPitch - note.pitch) / SemitonesToHalveDecay);
}

void AddTone(Signal& signal, const std::vector<double>& frequency, const Partial& partial, const Note& note) {
    // The pitch at the end of the curve decides for the whole partial. The curve must not be
    // empty.
    if (frequency.back() * partial.ratio > Turn * HighestFrequency / SampleRate) {
        return;
    }
    const double decay = DecaySeconds(partial, note);
    const double fall = FallPerSample(decay);
    const size_t length = std::min(signal.size(), ToSamples(decay * DecaysToSilence));
    double level = partial.level;
    double phase = 0;
    for (size_t i = 0; i < length; ++i, level *= fall) {
        signal[i] += static_cast<float>(level) * std::sin(static_cast<float>(phase));
        phase += frequency[i] * partial.ratio;
        // The phase is wound back by a turn, as a float sine loses precision when its argument
        // grows large.
        phase -= phase > Turn ? Turn : 0;
    }
}

// White noise through a state-variable band-pass filter that follows the note's pitch.
void AddNoise(Signal& signal, const std::vector<double>& frequency, const Partial& partial, const Note& note) {
    // Seeding with the start time gives a note the same noise in each bake, while notes that start
    // at different samples get different noise.
    std::mt19937 random(static_cast<unsigned>(ToSamples(note.start)));
    const double fall = FallPerSample(DecaySeconds(partial, note));
    double level = partial.level;
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < signal.size(); ++i, level *= fall) {
        const double tuning = std::min(frequency[i] * partial.ratio, 1.0); // the filter is stable up to here
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The order matters: `band` is worked out from the `low` of this sample, not of the last.
        low += tuning * band;
        band += tuning * (white - low - NoiseBandwidth * band);
        // A low band is a narrow one and passes less, so it is lifted to match.
        signal[i] += static_cast<float>(level * band * std::sqrt(NoiseBandwidth / tuning));
    }
}

void ApplyEnvelope(Signal& signal, const Note& note) {
    const size_t attack = ToSamples(note.instrument->attack);
    const size_t held = ToSamples(note.length);
    const double fall = FallPerSample(note.instrument->release);
    double level = note.volume;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The rise divides by the attack, which must last at least one sample; the shortest in the
        // instrument table is 0.002 seconds, or 88 samples. The curve below is flat at both ends,
        // so the note starts without a click: halfway up it gives 0.25 * 2 = 0.5.
        const double rise = std::min(static_cast<double>(i) / static_cast<double>(attack), 1.0);
        level *= i < held ? 1 : fall;
        signal[i] *= static_cast<float>(level * rise * rise * (3 - 2 * rise));
    }
}

} // namespace

Signal Play(const Note& note) {
    // Room for the release to fade out: a mallet note of 1 second takes 1 + 0.25 * 8 = 3 seconds.
    Signal signal(ToSamples(note.length + note.instrument->release * DecaysToSilence));
    const std::vector<double> frequency = FrequencyCurve(note, signal.size());
    for (const Partial& partial : note.instrument->tones) {
        AddTone(signal, frequency, partial, note);
    }
    for (const Partial& partial : note.instrument->noises) {
        AddNoise(signal, frequency, partial, note);
    }
    ApplyEnvelope(signal, note);
    return signal;
}

} // namespace bake
