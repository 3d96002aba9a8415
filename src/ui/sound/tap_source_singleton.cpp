/*
 * Plays the tap clip when a button is pressed, through a hook that Init sets and Reset takes off.
 */
#include "ui/sound/tap_source_singleton.h"

#include "engine/audio/audio.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "ui/sound/music_and_sound_settings.h"

void TapSourceSingleton::Init() {
    Button::PressedEvent.Hook(Application(), &PlayTap);
}

void TapSourceSingleton::PlayTap() {
    static Voice source;
    static int64_t lastFrame = -1;
    // The exchange stores this frame's number and gives back the former one, so a second call in
    // the same frame finds them equal.
    if (std::exchange(lastFrame, Time::Frame()) == Time::Frame())
        return;
    // Read at each tap, so a changed setting holds from the next one.
    source.SetVolume(MusicAndSoundSettings::SoundVolume());
    source.Play(AudioClip("tap"));
}

void TapSourceSingleton::Reset() {
    Button::PressedEvent.Remove(Application(), &PlayTap);
}
FORGOTTEN_WITH_THE_RUN(TapSourceSingleton::Reset);
