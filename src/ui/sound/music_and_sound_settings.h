#pragma once

// The two volumes that the player has chosen. They are kept in the preference store.
namespace MusicAndSoundSettings {

// Setting one only stores it.
float MusicVolume();
void SetMusicVolume(float volume);
float SoundVolume();
void SetSoundVolume(float volume);

// Switches between silent and full, and tells whatever is playing.
void ToggleMusic();
void ToggleSound();

// Reads both from the store again when next asked, as a new process would.
void Forget();

} // namespace MusicAndSoundSettings
