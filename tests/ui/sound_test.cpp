/*
 * Checks the starting volumes, how sounds share a limited number of sources, and that the sound
 * list knows the names used here. Tests start sounds by name through SoundController and let time
 * pass to see which still play.
 */
#include "engine/core/log.h"
#include "player_data/saving/s_player_prefs.h"
#include "support/frames.h"
#include "support/services_fixture.h"
#include "ui/sound/main_music_controller.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sound_controller.h"
#include "ui/sound/sounds_list.h"

TEST(Sounds, StartAtTheStoredVolumes) {
    const TestServices services;
    // Both values must be stored before Init. A stored music volume of 3 comes back as 0.3.
    SPlayerPrefs::SetFloat("SoundVolume", 0);
    SPlayerPrefs::SetFloat("MusicVolume", 3);
    MainMusicController::Init();
    EXPECT_EQ(SoundController::Volume(), 0);
    EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0.3f);
}

TEST(Sounds, ASixthTakesOverASourceAndItsLoopEnds) {
    const TestServices services;
    // Five looping themes occupy five sources, so "merge" has to take one of them over.
    for (int count = 0; count < 5; ++count)
        SoundController::Play2D("main_theme");
    SoundController::Play2D("merge");
    EXPECT_TRUE(SoundController::IsPlaying("merge"));

    // Only if that source has fallen silent is it chosen every time.
    for (const std::string_view name : {"diamond", "tap", "refuse", "offer"}) {
        PlaySeconds(5);
        SoundController::Play2D(name);
    }
    // Had a source kept its old loop, one of these would still be playing. "offer" is left out
    // because it has only just started.
    for (const std::string_view name : {"merge", "diamond", "tap", "refuse"})
        EXPECT_FALSE(SoundController::IsPlaying(name)) << name;
}

TEST(Sounds, AMissingOneDoesNotStopItsCaller) {
    // An exception from either call would fail the test.
    SoundController::Play2D("");
    SoundController::Play2D("no_such_sound");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

TEST(Sounds, EveryOneThatTheCodeNamesIsThereAndOnlyTheThemesLoop) {
    const TestServices services;
    for (const std::string_view name : {"tap", "creature_tap", "box_open", "merge_done", "new_creature", "pick_up",
                                        "purchase", "purchase_done", "refuse", "main_theme", "new_year_theme"}) {
        const std::optional<SoundItem> item = SoundsList::Get(name);
        // Asserted, because the next line reads through the optional.
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->IsLoop, name.ends_with("_theme")) << name;
    }
    EXPECT_EQ(Log::TakeFaultCount(), 0);
}
