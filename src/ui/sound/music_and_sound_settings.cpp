/*
 * Keeps the music and sound volumes in two StoredVolume objects, each a cache in front of the
 * preference store. Reads reach the store only while the cache is empty. The toggles change the
 * stored value first and then pass it to the controller that plays, whereas the setters leave
 * playing sounds as they are.
 */
#include "ui/sound/music_and_sound_settings.h"

#include "engine/core/run_statics.h"
#include "player_data/constants.h"
#include "player_data/saving/s_player_prefs.h"
#include "ui/sound/main_music_controller.h"
#include "ui/sound/sound_controller.h"

namespace {

// A volume that is read from the store once, and written through.
class StoredVolume {
public:
    constexpr StoredVolume(const char* key, float full) : key(key), full(full) {}

    float Get() {
        // A volume that was never stored counts as full.
        if (!cached)
            cached = SPlayerPrefs::GetFloat(key, full);
        return *cached;
    }
    void Set(float volume) {
        // Cache and store change together, so Get needs no second read after a write.
        cached = volume;
        SPlayerPrefs::SetFloat(key, volume);
    }
    // Knows only silent and full: 0.4 goes to 0, and the next call gives full, not 0.4.
    void Toggle() { Set(Get() > 0 ? 0 : full); }
    void Forget() { cached.reset(); }

private:
    // Only the pointer is kept, so the text has to outlive the object, as a string literal does.
    const char* key;
    float full;
    std::optional<float> cached;
};

StoredVolume musicVolume("MusicVolume", Constants::MusicVolumeMax);
StoredVolume soundVolume("SoundVolume", Constants::SoundVolumeMax);

} // namespace

float MusicAndSoundSettings::MusicVolume() {
    return musicVolume.Get();
}

void MusicAndSoundSettings::SetMusicVolume(float volume) {
    musicVolume.Set(volume);
}

float MusicAndSoundSettings::SoundVolume() {
    return soundVolume.Get();
}

void MusicAndSoundSettings::SetSoundVolume(float volume) {
    soundVolume.Set(volume);
}

void MusicAndSoundSettings::ToggleMusic() {
    musicVolume.Toggle();
    MainMusicController::SetVolume(MusicVolume());
}

void MusicAndSoundSettings::ToggleSound() {
    soundVolume.Toggle();
    SoundController::SetVolume(SoundVolume());
}

void MusicAndSoundSettings::Forget() {
    musicVolume.Forget();
    soundVolume.Forget();
}
FORGOTTEN_WITH_THE_RUN(MusicAndSoundSettings::Forget);
