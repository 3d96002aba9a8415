#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "field/loop/main_game_controller.h"
#include "field/startup/promt_controller.h"
#include "platform/storage/preference_store.h"
#include "player_data/player_data.h"
#include "support/frames.h"
#include "support/game_fixture.h"
#include "ui/sound/music_and_sound_settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Far below the second that each write takes here, and above what a machine shared by many builds takes for a frame,
// also under the sanitizers, which run the game several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double longestFrame = 150;
#else
constexpr double longestFrame = 50;
#endif

class SlowDisk : public GameFixture {
protected:
    // The longest that the deed, or one of the frames after it, held the game.
    static double Longest(const std::function<void()>& deed) {
        using Clock = std::chrono::steady_clock;
        auto begun = Clock::now();
        deed();
        Milliseconds longest = Clock::now() - begun;
        for (int frame = 0; frame < 3; ++frame) {
            begun = Clock::now();
            PlayFrames(1);
            longest = std::max<Milliseconds>(longest, Clock::now() - begun);
        }
        return longest.count();
    }
};

// A disk that takes a second for every write, as a network home folder that has almost stopped does, holds up no frame:
// neither minimising and coming back, which save, nor the music slider or the loading screen's tips, which store what
// they show. The writes still reach the disk, in order, and quitting waits for them.
TEST_F(SlowDisk, NoFrameWaitsForTheWriter) {
    besideTheGameByNextFrame = false;
    Launch("late");
    Services::Preferences().SlowDown(1);
    Ref<PromtController> tips;
    ASSERT_TRUE(PlayUntil([&] { return (tips = Scene::ScreenRoot().GetInChildren<PromtController>()) != nullptr; }));
    EXPECT_LT(Longest([&] { tips->SafePromtInfo(0, 0); }), longestFrame) << "the loading screen's tips";
    // The start waits for what the writer still has, which would take minutes on the virtual clock.
    Services::Preferences().SlowDown(0);
    ASSERT_TRUE(PlayUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return MainGameController::IsGameActive();
    }));
    // The first minimise opens the video device for the notifications' pictures, which is no business of the disk's.
    GoAway(1);
    Services::Preferences().SlowDown(1);
    PlayerData::Save();

    const std::pair<const char*, std::function<void()>> deeds[] = {
        {"minimising", [] { Engine::EnterBackground(); }},
        {"coming back", [] { Engine::LeaveBackground(60); }},
        {"minimising again", [] { Engine::EnterBackground(); }},
        {"coming back again", [] { Engine::LeaveBackground(1); }},
        {"the music slider",
         [] {
             for (int step = 0; step <= 10; ++step)
                 MusicAndSoundSettings::SetMusicVolume(static_cast<float>(step) / 10);
         }},
    };
    for (const auto& [name, deed] : deeds)
        EXPECT_LT(Longest(deed), longestFrame) << name;
    Services::Preferences().SlowDown(0);
}

} // namespace
