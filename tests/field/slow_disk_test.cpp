#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "field/loop/main_game_controller.h"
#include "field/startup/promt_controller.h"
#include "platform/device/device_service.h"
#include "platform/storage/preference_store.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/save_manager.h"
#include "support/frames.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/dialogs/rate_us_popups.h"
#include "ui/popups/popup_system.h"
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

// As a network home folder that has almost stopped: longer than the autosaver waits between two saves.
constexpr double secondsAWrite = 3.5;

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

    // Plays until the main screen is up, giving the threads beside the game the real time that they need meanwhile.
    static bool PlayUntilTheGameIsActive() {
        return PlayUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return MainGameController::IsGameActive();
        });
    }
};

// A disk that takes seconds for every write holds up no frame: neither minimising and coming back, which save, nor the
// music slider or the loading screen's tips, which store what they show, nor the feedback mail, which reads the
// documents still being written. The writes still reach the disk, in order, and quitting waits for them.
TEST_F(SlowDisk, NoFrameWaitsForTheWriter) {
    besideTheGameByNextFrame = false;
    Launch("late");
    Services::Preferences().SlowDown(secondsAWrite);
    Ref<PromtController> tips;
    ASSERT_TRUE(PlayUntil([&] { return (tips = Scene::ScreenRoot().GetInChildren<PromtController>()) != nullptr; }));
    EXPECT_LT(Longest([&] { tips->SafePromtInfo(0, 0); }), longestFrame) << "the loading screen's tips";
    // The start waits for what the writer still has, which would take minutes on the virtual clock.
    Services::Preferences().SlowDown(0);
    ASSERT_TRUE(PlayUntilTheGameIsActive());
    // The first minimise opens the video device for the notifications' pictures, which is no business of the disk's.
    GoAway(1);
    Services::Preferences().SlowDown(secondsAWrite);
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

    // The feedback mail sends the documents along, while the last of those saves is still being written.
    std::string mail;
    Services::Device().UrlOpened.Add(TestOwner(), [&mail](const std::string& url) { mail = url; });
    PopupSystem::Instance().OpenPopup<RateUsSendFeedbackPopup>();
    Play(1);
    TapNode("Message");
    Input::Type("Slow");
    PlayFrames();
    Scene::Arrange();
    const Vec2 send = FindActiveNode("Send")->ScreenRect().Center();
    EXPECT_LT(Longest([&] {
                  Input::Press(0, send);
                  Input::Release(0, send);
              }),
              longestFrame)
        << "sending feedback";
    EXPECT_TRUE(mail.starts_with("mailto:"));
    Services::Preferences().SlowDown(0);
}

// Nor does a new player's second save, which asks whether the store already holds documents of this form while the
// first that says so is still being written. It reads the text given to the writer, which is what the disk then holds.
TEST_F(SlowDisk, ANewPlayersSecondSaveWaitsForNoWrite) {
    besideTheGameByNextFrame = false;
    Launch();
    ASSERT_TRUE(PlayUntilTheGameIsActive());
    ASSERT_FALSE(SaveController::HasKey("IsJson")) << "a new player, whose first lesson saves nothing";
    Services::Preferences().SlowDown(secondsAWrite);
    // As the end of the first lesson and the autosaver three seconds later save, the lesson's gate aside.
    SaveManagerBase& saves = PlayerData::GetSaveManager();
    EXPECT_LT(Longest([&] { saves.Save(false); }), longestFrame) << "the first save";
    EXPECT_LT(Longest([&] { saves.Save(false); }), longestFrame) << "the second save";

    const std::string read = SaveController::GetSaveBytes();
    Services::Preferences().SlowDown(0);
    Services::Preferences().SettleSaves();
    PlayFrames();
    EXPECT_EQ(SaveController::GetSaveBytes(), read);
    EXPECT_TRUE(SaveController::GetBool("IsJson"));
}

} // namespace
