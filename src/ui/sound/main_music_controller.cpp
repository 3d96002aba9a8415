/*
 * Plays one looping track through a single Voice, which is made on first use. Init brings the
 * stored volume to silent or full and starts the main theme; the other play functions replace the
 * track on the same voice. Reset destroys the voice and clears the flag, after which Init works
 * again.
 */
#include "ui/sound/main_music_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "player_data/constants.h"
#include "ui/sound/music_and_sound_settings.h"

#include <optional>

namespace {

constexpr std::string_view mainTheme = "main_theme";
constexpr std::string_view newYearTheme = "new_year_theme";

bool isInitialized = false;

// The bare slot, which may be empty. Source fills it, so code that must not create a voice asks
// here.
std::optional<Voice>& Made() {
    static std::optional<Voice> source;
    return source;
}

Voice& Source() {
    std::optional<Voice>& source = Made();
    if (!source)
        source.emplace();
    return *source;
}

void Play(std::string_view track) {
    // Set for each track, since the voice may be new and have neither volume nor looping yet.
    Source().SetVolume(MusicAndSoundSettings::MusicVolume());
    Source().SetLooping(true);
    Source().Play(AudioClip(track));
}

} // namespace

void MainMusicController::Init() {
    Log::Info("Init MainMusicController");
    // The first call gets false and goes on; each later one gets true and leaves the track alone,
    // until Reset.
    if (std::exchange(isInitialized, true))
        return;
    // Older versions stored other numbers for "on".
    MusicAndSoundSettings::SetMusicVolume(MusicAndSoundSettings::MusicVolume() > 0 ? Constants::MusicVolumeMax : 0);
    PlayMain();
}

bool MainMusicController::IsInitialized() {
    return isInitialized;
}

void MainMusicController::PlayMain() {
    Play(mainTheme);
}

void MainMusicController::PlayNewYear() {
    Play(newYearTheme);
}

void MainMusicController::Replay() {
    Play(Random().Int(0, 2) == 0 ? mainTheme : newYearTheme);
}

// Changes only the voice and stores nothing. The next Play goes back to the stored volume.
void MainMusicController::SetVolume(float volume) {
    Source().SetVolume(volume);
}

void MainMusicController::SetSpeed(float speed) {
    Source().SetPitch(speed);
}

void MainMusicController::Reset() {
    // Going through Source here would make a voice only to stop it.
    if (Made())
        Made()->Stop();
    Made().reset();
    isInitialized = false;
}
FORGOTTEN_WITH_THE_RUN(MainMusicController::Reset);
