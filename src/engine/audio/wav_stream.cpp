/*
 * Opens a wav file and hands out its frames by index, holding one stretch of them in memory. Open
 * checks the header and settles the length from the bytes present. At then serves a frame from the
 * stretch, and has Read replace the stretch when the index falls outside it, as when a loop starts
 * again.
 */
#include "engine/audio/wav_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// A header of fixed size, then the samples.
constexpr size_t headerBytes = 44;
// Many buffers' worth, even at the highest pitch.
constexpr size_t framesReadAtOnce = 1 << 14;

uint32_t Tag(const char (&name)[5]) {
    uint32_t tag = 0;
    std::memcpy(&tag, name, sizeof tag);
    return tag;
}

} // namespace

std::unique_ptr<WavStream> WavStream::Open(const std::filesystem::path& wav, uint32_t framesPerSecond,
                                           size_t longerThan) {
    // The header's numbers are little-endian and go straight into native integers.
    static_assert(std::endian::native == std::endian::little);
    std::array<uint32_t, headerBytes / sizeof(uint32_t)> header{};
    std::ifstream file(wav, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), headerBytes))
        return nullptr;
    const auto [riff, size, wave, format, formatBytes, kindAndChannels, rate, byteRate, frameAndBits, data, dataBytes] =
        header;
    // Each word packs two 16-bit fields, the first in the low half: PCM is 1 and stereo 2, making
    // 0x00020001. Below, 4 bytes a frame and 16 bits a sample make 0x00100004.
    constexpr uint32_t pcmStereo = 1 | 2 << 16;
    constexpr uint32_t frameOf16Bits = sizeof(StereoFrame) | 16 << 16;
    const bool isPlain = riff == Tag("RIFF") && wave == Tag("WAVE") && format == Tag("fmt ") && data == Tag("data") &&
                         kindAndChannels == pcmStereo && rate == framesPerSecond && frameAndBits == frameOf16Bits;
    if (!isPlain || dataBytes <= longerThan)
        return nullptr;
    // A file cut short ends, and loops, where its samples do, rather than fall silent there for good.
    std::error_code error;
    const uintmax_t fileBytes = std::filesystem::file_size(wav, error);
    const uintmax_t heldBytes = error ? dataBytes : std::min<uintmax_t>(dataBytes, fileBytes - headerBytes);
    return std::unique_ptr<WavStream>(new WavStream(std::move(file), heldBytes / sizeof(StereoFrame)));
}

StereoFrame WavStream::At(size_t index) {
    if (!isBroken && (index < start || index >= start + stretch.size()))
        Read(index);
    return index >= start && index - start < stretch.size() ? stretch[index - start] : StereoFrame{};
}

void WavStream::Read(size_t index) {
    start = index;
    stretch.resize(std::min(framesReadAtOnce, length - std::min(index, length)));
    // A read that met the end of the file leaves the fail bit set, and seekg fails until it is
    // cleared.
    file.clear();
    file.seekg(static_cast<std::streamoff>(headerBytes + index * sizeof(StereoFrame)));
    file.read(reinterpret_cast<char*>(stretch.data()),
              static_cast<std::streamsize>(stretch.size() * sizeof(StereoFrame)));
    // Whole frames only: 10 bytes read make 2 frames, and the last 2 bytes are dropped.
    stretch.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)) / sizeof(StereoFrame));
    // A file cut short would otherwise be read again for every sample.
    isBroken = stretch.empty();
}
