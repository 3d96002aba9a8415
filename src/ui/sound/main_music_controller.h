#pragma once

// The one looping music track, which plays on through every screen.
namespace MainMusicController {

// Starts the main theme at the stored volume, unless the music has been started already.
void Init();
bool IsInitialized();

void PlayMain();
void PlayNewYear();
// Plays a track chosen at random.
void Replay();

void SetVolume(float volume);
void SetSpeed(float speed);

// Stops the music and lets Init start it again, as a new process would.
void Reset();

} // namespace MainMusicController
