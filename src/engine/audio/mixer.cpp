/*
 * Mixes the playing sounds into the device's buffer through SDL_mixer's music hook. Play prepares
 * a channel on the caller's thread and adds it under a lock; Fill, on the device's thread, adds up
 * the channels under the same lock and drops those that are done. Volume, pitch, looping and
 * stopping reach a channel through the controls it shares with its owner. Without an open device
 * there is no output, and Play does nothing.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/wav_stream.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"

#include <SDL_mixer.h>

#include <mutex>

namespace {

constexpr int framesPerSecond = 44100;
constexpr int framesPerBuffer = 1024;
// Loudness takes a hundredth of a second to change, because a jump is heard as a click.
constexpr float gainStep = 100.0f / framesPerSecond;

// A sound longer than this, such as a theme, is read from its file as it plays rather than held in memory.
constexpr size_t mostBytesHeld = 1 << 20;

using Frame = StereoFrame;

// SDL's own channels have no pitch, so sounds are mixed here.
struct Channel {
    // Points into a chunk kept in Output::sounds, and is used when `stream` is null.
    std::span<const Frame> frames; // Of a sound held in memory.
    std::unique_ptr<WavStream> stream;
    std::shared_ptr<const Mixer::Controls> controls;
    float gain;
    double position = 0;

    // Answers whether there is more to come.
    bool AddTo(std::span<Vec2> mix) {
        // The controls are read once per buffer, so a change is heard from the next one on, at
        // most about 23 ms later (1024 / 44100). Stopping aims the gain at zero rather than
        // cutting off.
        const float wantedGain = controls->stopped ? 0 : controls->volume.load();
        const float pitch = controls->pitch;
        const size_t frameCount = stream ? stream->Length() : frames.size();
        const auto length = static_cast<double>(frameCount);
        for (Vec2& sum : mix) {
            if (position >= length && !controls->looping)
                return false;
            // Keeps the fraction when a loop wraps: 100.5 in a sound of 100 frames becomes 0.5.
            position = position < length ? position : std::fmod(position, length);
            // From full to silent takes 441 frames, and the clamp lets the last step land exactly
            // on the wanted gain.
            gain += std::clamp(wantedGain - gain, -gainStep, gainStep);
            const auto index = static_cast<size_t>(position);
            // A position between two frames blends them: 10.25 is three quarters of frame 10 and
            // one quarter of frame 11. The last frame blends into the first, which joins up a
            // loop.
            sum += gain * Lerp(At(index), At((index + 1) % frameCount), static_cast<float>(position - index));
            position += pitch;
        }
        // A stopped channel stays until it has faded out. One at volume 0 stays too, and keeps its
        // place.
        return gain > 0 || !controls->stopped;
    }

    Vec2 At(size_t index) {
        const Frame frame = stream ? stream->At(index) : frames[index];
        return Vec2(frame.left, frame.right);
    }
};

class Output : public Owner {
public:
    Output() {
        Engine::BackgroundEvent.Add(this, [this](bool inBackground) { paused = inBackground; });
        const auto fill = [](void* self, Uint8* bytes, int count) {
            static_cast<Output*>(self)->Fill({reinterpret_cast<Frame*>(bytes), count / sizeof(Frame)});
        };
        Mix_HookMusic(fill, this);
    }

    ~Output() override {
        // The hook goes first, so that Fill no longer runs on this object. The chunks are cleared
        // by hand because members are destroyed after this body, when the audio would already be
        // closed.
        Mix_HookMusic(nullptr, nullptr);
        sounds.clear();
        Mix_CloseAudio();
    }

    void Play(const std::filesystem::path& wav, std::shared_ptr<const Mixer::Controls> controls) {
        Channel channel{.stream = WavStream::Open(wav, framesPerSecond, mostBytesHeld),
                        .controls = controls,
                        .gain = controls->volume};
        if (!channel.stream) {
            // Loaded once per path and kept, as channels point into the samples. A failed load
            // leaves null here, so the next play tries again.
            auto& sound = sounds[wav];
            if (!sound)
                sound = {Mix_LoadWAV(wav.c_str()), Mix_FreeChunk};
            // At least one whole frame is needed, or AddTo would divide by a length of zero.
            if (!sound || sound->alen < sizeof(Frame))
                return Log::Fault("Cannot play {}: {}", wav.string(), Mix_GetError());
            channel.frames = {reinterpret_cast<const Frame*>(sound->abuf), sound->alen / sizeof(Frame)};
        }
        // Taken after the loading, so that the device's thread does not wait for the disk.
        const std::scoped_lock lock(mutex);
        channels.push_back(std::move(channel));
    }

private:
    // On the device's thread. The buffer comes silent.
    void Fill(std::span<Frame> buffer) {
        // Channels do not advance while paused, so sounds go on from where they were.
        if (paused)
            return;
        mix.assign(buffer.size(), Vec2(0));
        const std::scoped_lock lock(mutex);
        for (auto channel = channels.begin(); channel != channels.end();)
            channel = channel->AddTo(mix) ? channel + 1 : channels.erase(channel);
        std::ranges::transform(mix, buffer.begin(), [](Vec2 sum) {
            return Frame{ToInt<int16_t>(sum.x), ToInt<int16_t>(sum.y)};
        });
    }

    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> sounds;
    // Set by the background event and read on the device's thread outside the lock, hence atomic.
    std::atomic<bool> paused = false;
    std::mutex mutex;
    std::vector<Channel> channels;
    // A member so that its memory is reused from buffer to buffer.
    std::vector<Vec2> mix;
};

std::unique_ptr<Output> output;

} // namespace

void Mixer::Open() {
    // The final 0 allows no change of format, so SDL converts where the device differs, and the
    // samples can be taken as 16-bit stereo at this rate.
    if (Mix_OpenAudioDevice(framesPerSecond, AUDIO_S16SYS, 2, framesPerBuffer, nullptr, 0) == 0)
        output = std::make_unique<Output>();
    else
        Log::Warning("There will be no sound: {}", Mix_GetError());
}

void Mixer::Close() {
    output.reset();
}

void Mixer::Play(const std::filesystem::path& wav, std::shared_ptr<const Controls> controls) {
    if (output)
        output->Play(wav, std::move(controls));
}
