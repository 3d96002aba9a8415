/*
 * Tests what runs over time: particles, clips that pose nodes, and sound. Engine time is advanced
 * by hand in steps of a hundredth of a second, so that the tests can look just before and just
 * after a change is due. The sound file test needs no time; it writes a file of its own and
 * compares the frames read back with the formula that made them.
 */
#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "engine/scene/layout.h"
#include "engine/tween/clip_player.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void Pass(double seconds) {
    constexpr double frame = 0.01;
    // Rounded, as the quotient of two doubles may fall just below the whole number that is meant;
    // 0.9 seconds are 90 steps.
    for (int frames = RoundToInt(seconds / frame); frames > 0; --frames)
        Engine::Step(frame);
}

TEST(Particles, ABurstSwitchesItselfOffAndComesAgainWithItsNode) {
    const Ref<Particles> burst = Node::Create("Burst")->Add<Particles>();
    burst->burst = 12;
    burst->deactivates = true;
    // The second round shows that activating the node again starts a fresh burst. All 12 particles
    // are still there after 0.9 seconds, and by 1.1 the burst has switched its node off.
    for (int round = 0; round < 2; ++round) {
        burst->SetActive(true);
        Pass(0.9);
        EXPECT_EQ(burst->Count(), 12);
        Pass(0.2);
        EXPECT_FALSE(burst->node->IsActive());
    }
}

TEST(Particles, AStreamKeepsItsRateAndDiesAwayWhenStopped) {
    const Ref<Particles> stream = Node::Create("Stream")->Add<Particles>();
    stream->rate = 40;
    // Prewarmed, the stream has its steady number from the first step: 40 a second, each living
    // about a second. Half a second after the stop some 20 are left, and after 1.1 seconds none.
    stream->prewarm = true;
    Pass(0.01);
    EXPECT_NEAR(stream->Count(), 40, 1);
    Pass(3);
    stream->Stop();
    Pass(0.5);
    EXPECT_NEAR(stream->Count(), 20, 1);
    Pass(0.6);
    EXPECT_FALSE(stream->IsPlaying());
}

TEST(ClipPlayer, PosesItsNodesAndCallsBackOnceIntoTheNextClip) {
    Content::Mount("tests/engine/drawing");
    const Ref<ClipPlayer> player = Layout("hopper").Spawn<ClipPlayer>();
    const Ref<Node> gem = player->node->Find("Gem");
    int finishes = 0;
    const auto hopOn = [&] {
        ++finishes;
        player->Loop("hop");
    };
    // The callback starts the loop from within the end of the first run. Loop is given no
    // callback, so the count must stay at 1 however often the clip comes round.
    player->Play("hop", {player, hopOn});
    Pass(0.5);
    EXPECT_NEAR(gem->Position().y, 2, 0.01);
    EXPECT_NEAR(gem->parts.graphic->Alpha(), 0.25, 0.01);
    Pass(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(gem->Position().y, 2, 0.05);

    // A clip that cannot be played counts as a fault and does not throw.
    player->Play("skip");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

// A theme plays from its file: across the stretches read at a time, back to its start when it loops, also from a file
// cut short, and not at all from a file of another kind.
TEST(WavStream, GivesEveryFrameOfALongFileInAnyOrder) {
    constexpr uint32_t rate = 44100;
    constexpr uint32_t frames = 50000;
    // The process id keeps test runs that go on at once from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("glimmerfen-theme-{}.wav", getpid());
    const auto write = [&](uint32_t channels, uint32_t count) {
        const uint32_t frameBytes = 2 * channels;
        // Eleven words of 32 bits make the 44 bytes of header, and some pack two 16-bit fields,
        // the second shifted by 16. With 50000 stereo frames of 4 bytes the samples take 200000
        // bytes and the size in the second word is 200036.
        const std::array<uint32_t, 11> header{
            0x46464952,        36 + count * frameBytes, 0x45564157, 0x20746d66,        16, 1 | channels << 16, rate,
            rate * frameBytes, frameBytes | 16 << 16,   0x61746164, count * frameBytes};
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(header.data()), sizeof header);
        for (uint32_t index = 0; index < count * channels; ++index) {
            // Wrapping at 30000 keeps the value within 16 bits. Frame 16384 holds samples 32768
            // and 32769, thus 2768 and 2769.
            const auto sample = static_cast<int16_t>(index % 30000);
            file.write(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    };
    const auto frameAt = [](size_t index) {
        return StereoFrame{static_cast<int16_t>(2 * index % 30000), static_cast<int16_t>((2 * index + 1) % 30000)};
    };

    write(2, frames);
    const auto stream = WavStream::Open(path, rate, 1000);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Length(), frames);
    // The order jumps ahead and back, so a frame must be right also when the stretch that holds it
    // has been left.
    for (const size_t index : {0, 1, 16383, 16384, 16385, 49999, 0, 20000, 19999, 5}) {
        EXPECT_EQ(stream->At(index), frameAt(index)) << index;
    }
    // Cut short, it loops back to its start from where its samples end.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1000 * sizeof(StereoFrame) - 1);
    const auto cut = WavStream::Open(path, rate, 1000);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Length(), frames - 1001);
    for (const size_t index : {size_t{frames - 1002}, size_t{0}}) {
        EXPECT_EQ(cut->At(index), frameAt(index)) << index;
    }

    // Refused in turn: a third argument far beyond the file's length, another sample rate and,
    // below, a single channel.
    EXPECT_FALSE(WavStream::Open(path, rate, frames * 4));
    EXPECT_FALSE(WavStream::Open(path, 22050, 0));
    write(1, frames);
    EXPECT_FALSE(WavStream::Open(path, rate, 0));
    std::filesystem::remove(path);
}

TEST(Voice, LastsAsLongAsItsClipAtItsPitchAndWaitsInTheBackground) {
    const AudioClip clip("box_open");
    Voice voice;
    voice.Play(clip);
    // Half the clip is played, and the minute in the background adds nothing. At half pitch the
    // other half lasts a whole clip length: 0.9 of it reaches 0.95 of the clip, and 0.2 more
    // passes the end.
    Pass(clip.Seconds() * 0.5);
    Engine::EnterBackground();
    Engine::LeaveBackground(60);
    voice.SetPitch(0.5f);
    Pass(clip.Seconds() * 0.9);
    EXPECT_TRUE(voice.IsPlaying());
    Pass(clip.Seconds() * 0.2);
    // Looping does not revive a voice that has ended, but it holds for the next Play.
    voice.SetLooping(true);
    EXPECT_FALSE(voice.IsPlaying());

    voice.Play(clip);
    Pass(clip.Seconds() * 5);
    EXPECT_TRUE(voice.IsPlaying());

    voice.Play(AudioClip("no_such_sound"));
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

} // namespace
