/*
 * Looks up sounds by name and keeps a voice's state on the game's side. A voice reckons its
 * position from the foreground clock and never asks the mixer, to which it passes volume, pitch,
 * looping and stopping through a shared Controls object. Each Play makes new controls, and null
 * controls mean that nothing is playing.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/time.h"

#include <fmt/format.h>

#include <fstream>

namespace {

// Above zero, so that a clip that does not loop always reaches its end.
constexpr float lowestPitch = 0.05f;
constexpr float highestPitch = 8;

// The bake writes the plainest kind of file: a header of fixed size, then the samples.
float SecondsOf(const std::filesystem::path& wav) {
    constexpr size_t bytesPerSecondField = 7;
    constexpr size_t sampleBytesField = 10;
    std::array<uint32_t, 11> header{};
    std::ifstream(wav, std::ios::binary).read(reinterpret_cast<char*>(header.data()), sizeof header);
    // Data bytes over bytes per second: 441000 / 176400 is 2.5 seconds. A header that could not be
    // read stays zero and gives 0, which Voice::Play treats as nothing to play.
    return static_cast<float>(header[sampleBytesField]) / static_cast<float>(std::max(header[bytesPerSecondField], 1u));
}

} // namespace

struct AudioClip::File {
    std::string name;
    std::filesystem::path path;
    float seconds;
};

const AudioClip::File* AudioClip::Find(std::string_view name) {
    // Clips point at these entries and compare by pointer. Adding to a map does not move its
    // entries, so the pointers hold.
    static std::map<std::string, File, std::less<>> files;
    if (const auto found = files.find(name); found != files.end())
        return &found->second;
    const auto path = Content::Find(fmt::format("sounds/{}.wav", name));
    return path ? &files.emplace(name, File{std::string(name), *path, SecondsOf(*path)}).first->second : nullptr;
}

AudioClip::AudioClip(std::string_view name) : file(name.empty() ? nullptr : Find(name)) {
    if (!file && !name.empty())
        Log::Fault("There is no sound \"{}\"", name);
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return file ? file->name : none;
}

float AudioClip::Seconds() const {
    return file ? file->seconds : 0;
}

void Parse(std::string_view text, AudioClip& clip) {
    if (!text.empty() && !AudioClip::Exists(text))
        ThrowBadValue(text, "a sound");
    clip = AudioClip(text);
}

void Voice::Play(AudioClip value) {
    Stop();
    clip = value;
    if (clip.Seconds() == 0)
        return;
    markedPosition = 0;
    markedAt = Time::InForeground();
    controls = std::make_shared<Mixer::Controls>();
    // Sent before the mixer gets them, because a channel takes its first gain from the volume.
    SendControls();
    Mixer::Play(clip.file->path, controls);
}

void Voice::Stop() {
    if (controls)
        std::exchange(controls, nullptr)->stopped = true;
}

bool Voice::IsPlaying() const {
    return controls && (looping || Position() < clip.Seconds());
}

void Voice::SetVolume(float value) {
    volume = Clamp01(value);
    SendControls();
}

void Voice::SetPitch(float value) {
    // Position applies the current pitch to all the time since the mark, so the mark must move
    // first. After 2 seconds at pitch 1 and 1 second at pitch 2 it gives 2 + 1 * 2 = 4; without
    // the mark it would give 6.
    MarkPosition();
    pitch = value > lowestPitch ? std::min(value, highestPitch) : lowestPitch;
    SendControls();
}

void Voice::SetLooping(bool value) {
    MarkPosition();
    looping = value;
    SendControls();
}

double Voice::Position() const {
    return markedPosition + (Time::InForeground() - markedAt) * pitch;
}

void Voice::MarkPosition() {
    // A clip that has run out is let go here, so that turning looping on afterwards does not
    // revive it.
    if (!IsPlaying())
        return Stop();
    // Looping positions are wrapped: 7.5 seconds into a 3 second clip becomes 1.5.
    markedPosition = std::fmod(Position(), clip.Seconds());
    markedAt = Time::InForeground();
}

void Voice::SendControls() {
    if (!controls)
        return;
    controls->volume = volume;
    controls->pitch = pitch;
    controls->looping = looping;
}
