#pragma once

#include "ui/sound/sound_name.h"

// Plays the game's short sounds by name, through every screen: `SoundController::Play2D(mergeSound)`. A name that is
// empty or unknown is logged and plays nothing.
namespace SoundController {

// Five can play at once; a sixth takes the place of one of them.
void Play2D(std::string_view name);
// A sound of the world, cut off after `seconds`. Five can play at once; a sixth is dropped.
void Play3D(std::string_view name, float seconds);

// Whether that sound is the last that one of the 2D sources was given.
bool IsPlaying(std::string_view name);
void Stop();

// Sources start at the volume of MusicAndSoundSettings, and the 3D ones always keep to it.
void SetVolume(float volume);
float Volume();

// Silences every source and forgets them, as a new process would: the next sound starts at the stored volume.
void Reset();

} // namespace SoundController
