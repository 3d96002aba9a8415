#include "bake/sound/mixer.h"

#include <algorithm>
#include <numbers>

#include "bake/sound/reverb.h"
#include "bake/sound/voice.h"

namespace bake {

namespace {

constexpr double InaudibleDecibels = -42; // below an effect's own peak
constexpr double FadeOutSeconds = 0.03;

void AddInto(Signal& mix, size_t start, const Signal& signal, double gain) {
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) {
        mix[start + i] += static_cast<float>(gain) * signal[i];
    }
}

void AddNote(std::vector<Signal>& channels, const Note& note) {
    const Signal signal = Play(note);
    const double angle = (note.pan + 1) * std::numbers::pi / 4; // equal power wherever it stands
    AddInto(channels.front(), ToSamples(note.start), signal, std::cos(angle));
    AddInto(channels.back(), ToSamples(note.start), signal, std::sin(angle));
}

float Peak(const Signal& signal) {
    return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
}

// What still rings when the loop ends is heard at its start, just as if it had been played twice.
void WrapTail(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) {
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

// The game plays only a few effects at once, so none should hold its place after it can be heard.
void TrimTail(Signal& signal) {
    const float threshold = Peak(signal) * FromDecibels(InaudibleDecibels);
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [&](float s) { return std::abs(s) > threshold; });
    const size_t fade = ToSamples(FadeOutSeconds);
    signal.resize(static_cast<size_t>(signal.rend() - last) + fade);
    for (size_t i = 0; i < fade; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Normalise(std::vector<Signal>& channels, double decibels) {
    const float peak = std::max(Peak(channels.front()), Peak(channels.back()));
    const float gain = peak > 0 ? FromDecibels(decibels) / peak : 1;
    for (Signal& channel : channels) {
        std::ranges::for_each(channel, [&](float& sample) { sample *= gain; });
    }
}

} // namespace

std::vector<Signal> Mix(const Score& score) {
    std::vector<Signal> channels(score.loops ? 2 : 1, Signal(ToSamples(score.length)));
    for (const Note& note : score.notes) {
        AddNote(channels, note);
    }

    for (Signal& channel : channels) {
        channel.resize(channel.size() + ToSamples(score.reverbSeconds));
    }
    AddReverb(channels, score.reverbAmount, score.reverbSeconds);

    for (Signal& channel : channels) {
        if (score.loops) {
            WrapTail(channel, ToSamples(score.length));
        } else {
            TrimTail(channel);
        }
    }
    Normalise(channels, score.peak);
    return channels;
}

} // namespace bake
