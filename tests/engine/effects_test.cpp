#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "engine/scene/layout.h"
#include "engine/tween/clip_player.h"

#include <gtest/gtest.h>

namespace {

void Pass(double seconds) {
    constexpr double frame = 0.01;
    for (int frames = RoundToInt(seconds / frame); frames > 0; --frames)
        Engine::Step(frame);
}

TEST(Particles, ABurstSwitchesItselfOffAndComesAgainWithItsNode) {
    const Ref<Particles> burst = Node::Create("Burst")->Add<Particles>();
    burst->burst = 12;
    burst->deactivates = true;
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
    player->Play("hop", {player, hopOn});
    Pass(0.5);
    EXPECT_NEAR(gem->Position().y, 2, 0.01);
    EXPECT_NEAR(gem->parts.graphic->Alpha(), 0.25, 0.01);
    Pass(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(gem->Position().y, 2, 0.05);

    player->Play("skip");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

TEST(Voice, LastsAsLongAsItsClipAtItsPitchAndWaitsInTheBackground) {
    const AudioClip clip("box_open");
    Voice voice;
    voice.Play(clip);
    Pass(clip.Seconds() * 0.5);
    Engine::EnterBackground();
    Engine::LeaveBackground(60);
    voice.SetPitch(0.5f);
    Pass(clip.Seconds() * 0.9);
    EXPECT_TRUE(voice.IsPlaying());
    Pass(clip.Seconds() * 0.2);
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
