#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

// Two samples, played at once on the left and on the right.
struct StereoFrame {
    int16_t left;
    int16_t right;
    bool operator==(const StereoFrame&) const = default;
};

// A long sound, read from its file a stretch at a time as it plays, on the sound device's thread: the file is soon in
// the system's cache, and a stretch lasts many buffers.
class WavStream {
public:
    // None unless the file is a plain one of 16-bit stereo frames at that rate, as the bake writes, and holds more
    // than so many bytes of them.
    static std::unique_ptr<WavStream> Open(const std::filesystem::path& wav, uint32_t framesPerSecond,
                                           size_t longerThan);

    size_t Length() const { return length; }
    // Any index below the length. What cannot be read is silence.
    StereoFrame At(size_t index);

private:
    WavStream(std::ifstream file, size_t length) : file(std::move(file)), length(length) {}
    void Read(size_t index);

    std::ifstream file;
    size_t length;
    size_t start = 0;
    std::vector<StereoFrame> stretch;
    bool isBroken = false;
};
