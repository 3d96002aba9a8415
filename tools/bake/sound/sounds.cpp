/*
 * Bakes the score files of a folder into WAV files, working on them in parallel. Each text is
 * parsed, mixed and encoded inside the function given to the cache, and the cached result is then
 * copied to the output under the score's relative path.
 */
#include "bake/sound/sounds.h"

#include <cstdint>

#include "bake/core/parallel.h"
#include "bake/sound/mixer.h"

namespace bake {

namespace {

// Integer only sets how many bytes are written, lowest first; higher bits are dropped. 0x1234 as
// uint16_t gives 34 12.
template <class Integer>
void AppendLittleEndian(std::string& bytes, size_t value) {
    for (size_t i = 0; i < sizeof(Integer); ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

// A four-letter name, the body's size and the body. Bodies here have an even length, so no padding
// byte is needed.
std::string Chunk(std::string name, std::string_view body) {
    AppendLittleEndian<uint32_t>(name, body.size());
    return name.append(body);
}

std::string EncodeWav(const std::vector<Signal>& channels) {
    constexpr size_t PcmFormat = 1;
    constexpr size_t BitsPerSample = 16;
    const size_t frameBytes = channels.size() * sizeof(int16_t);
    std::string format;
    AppendLittleEndian<uint16_t>(format, PcmFormat);
    AppendLittleEndian<uint16_t>(format, channels.size());
    AppendLittleEndian<uint32_t>(format, SampleRate);
    AppendLittleEndian<uint32_t>(format, SampleRate * frameBytes);
    AppendLittleEndian<uint16_t>(format, frameBytes);
    AppendLittleEndian<uint16_t>(format, BitsPerSample);

    std::string samples;
    // Samples are interleaved, one per channel in turn, so the channels must be equally long.
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            // A negative sample is stored in two's complement: -1.0 becomes -32767, written as 01
            // 80.
            AppendLittleEndian<int16_t>(samples, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)));
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

} // namespace

void BakeSounds(const Path& contentFolder, const Cache& cache, Output& output) {
    const Path folder = contentFolder / "sound";
    ForEachInParallel(ListFiles(folder, ".txt"), [&](const Path& file) {
        const std::string source = ReadFile(file);
        // The program's hash is part of the key because the sound depends on the code as well as
        // on the score.
        const Path wav = cache.Get(Hash().Add(source).Add(ProgramHash()), ".wav", [&](const Path& scratch) {
            WriteFile(scratch, EncodeWav(Mix(Score::Parse(file, source))));
        });
        output.Copy("sounds" / file.lexically_relative(folder).replace_extension(".wav"), wav);
    });
}

} // namespace bake
