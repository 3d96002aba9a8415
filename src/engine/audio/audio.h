#pragma once

#include "engine/audio/mixer.h"

#include <string>
#include <string_view>

// A sound by name, sounds/<name>.wav in the content, as cheap to copy as a pointer. It is loaded when first heard.
class AudioClip {
public:
    AudioClip() = default;
    // The empty name gives none. A name without a file is a fault.
    explicit AudioClip(std::string_view name);

    static bool Exists(std::string_view name) { return Find(name); }

    explicit operator bool() const { return file; }
    const std::string& Name() const;
    float Seconds() const;
    bool operator==(const AudioClip&) const = default;

private:
    friend class Voice;

    struct File;
    static const File* Find(std::string_view name);

    const File* file = nullptr;
};

void Parse(std::string_view text, AudioClip& clip);

// Plays one clip at a time, until it is destroyed. It goes by the frame clock, so it behaves the same with a sound
// device and without; the time scale does not touch it, and it waits while the game is in the background.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { Stop(); }

    // From the start, in place of whatever was playing.
    void Play(AudioClip value);
    void Stop();
    bool IsPlaying() const;
    // The one played last.
    AudioClip Clip() const { return clip; }

    // These change what is playing, and hold for what is played later. The volume is from 0 to 1, and a pitch of 2 is
    // an octave up and twice as fast.
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool IsLooping() const { return looping; }
    void SetLooping(bool value);

private:
    double Position() const;
    void MarkPosition();
    void SendControls();

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool looping = false;
    // How far into the clip it was at some moment, in seconds.
    double markedPosition = 0;
    double markedAt = 0;
    std::shared_ptr<Mixer::Controls> controls;
};
