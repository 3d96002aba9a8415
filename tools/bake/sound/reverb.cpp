#include "bake/sound/reverb.h"

#include <array>

namespace bake {

namespace {

// In samples. They are primes, so that their echoes never fall into step and ring.
constexpr std::array<size_t, 8> DelayLengths = {1031, 1327, 1523, 1871, 2053, 2389, 2711, 3169};
constexpr float Brightness = 0.55f; // the share of each echo's treble that the walls give back
constexpr float WetGain = 0.5f;

class DelayLine {
public:
    DelayLine(size_t length, double seconds)
        : buffer(length), gain(FromDecibels(-60.0 * static_cast<double>(length) / (seconds * SampleRate))) {}

    float Echo() const { return damped * gain; }

    void Push(float sample) {
        buffer[at] = sample;
        at = (at + 1) % buffer.size();
        damped += Brightness * (buffer[at] - damped);
    }

private:
    Signal buffer;
    float gain;
    size_t at = 0;
    float damped = 0;
};

} // namespace

// A feedback delay network: every line feeds all the others through a Householder reflection, which loses no energy.
void AddReverb(std::vector<Signal>& channels, double amount, double seconds) {
    std::vector<DelayLine> lines;
    for (const size_t length : DelayLengths) {
        lines.emplace_back(length, seconds);
    }

    const float wet = static_cast<float>(amount) * WetGain;
    for (size_t i = 0; i < channels.front().size(); ++i) {
        const float dry = (channels.front()[i] + channels.back()[i]) / 2;
        float reflection = 0;
        for (const DelayLine& line : lines) {
            reflection += line.Echo() * 2 / DelayLengths.size();
        }
        for (size_t n = 0; n < lines.size(); ++n) {
            const float echo = lines[n].Echo();
            channels[n % channels.size()][i] += wet * echo;
            lines[n].Push(echo - reflection + (n < lines.size() / 2 ? dry : -dry));
        }
    }
}

} // namespace bake
