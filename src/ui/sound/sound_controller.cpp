/*
 * Plays named sounds from two fixed pools of voices, one for 2D and one for 3D. A name is looked
 * up in SoundsList, and an unknown one is ignored. 2D sounds run until their voice is done or
 * reused, while 3D sounds hold their voice for a time that the caller gives. The pools are made on
 * first use, and Reset stops and destroys them.
 */
#include "ui/sound/sound_controller.h"

#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "engine/tween/tween.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sounds_list.h"

#include <array>
#include <optional>

namespace {

constexpr int sourcesOfEachKind = 5;

// Busy for the time it was given, even when its sound is shorter.
struct Sound3DItem {
    Voice source;
    Tween timeLeft;

    // Asks the timer and not the voice: a sound of half a second played for 2 seconds keeps its
    // item busy for the full 2.
    bool IsPlaying() const { return timeLeft.IsActive(); }
    void HardStop() {
        // A timer left running would later stop whatever sound had taken the voice by then.
        timeLeft.Kill();
        source.Stop();
    }
};

struct Sources {
    Sources() { SetVolume(MusicAndSoundSettings::SoundVolume()); }

    void SetVolume(float volume) {
        for (Voice& source : sources2D)
            source.SetVolume(volume);
        for (Sound3DItem& item : sources3D)
            item.source.SetVolume(MusicAndSoundSettings::SoundVolume());
    }

    std::array<Voice, sourcesOfEachKind> sources2D;
    std::array<Sound3DItem, sourcesOfEachKind> sources3D;
};

// Made when first played, so that they start at the volume stored by then.
std::optional<Sources>& Made() {
    static std::optional<Sources> sources;
    return sources;
}

Sources& Current() {
    std::optional<Sources>& sources = Made();
    if (!sources)
        sources.emplace();
    return *sources;
}

} // namespace

void SoundController::Play2D(std::string_view name) {
    const std::optional<SoundItem> item = SoundsList::Get(name);
    if (!item)
        return;
    auto& sources = Current().sources2D;
    const auto idle = std::ranges::find_if_not(sources, &Voice::IsPlaying);
    // With all the voices busy, a random one is cut off, so a new 2D sound is always heard at the
    // cost of an old one.
    Voice& source = idle != sources.end() ? *idle : sources[Random().Int(0, sourcesOfEachKind)];
    // Set every time, because the voice may still be looping from its last sound.
    source.SetLooping(item->IsLoop);
    source.Play(item->Audio);
}

void SoundController::Play3D(std::string_view name, float seconds) {
    const std::optional<SoundItem> item = SoundsList::Get(name);
    auto& sources = Current().sources3D;
    const auto idle = std::ranges::find_if_not(sources, &Sound3DItem::IsPlaying);
    // Unlike in Play2D, a sound that finds no idle item is dropped, and the running ones play on.
    if (!item || idle == sources.end())
        return;
    idle->source.SetVolume(MusicAndSoundSettings::SoundVolume());
    idle->source.Play(item->Audio);
    // The call keeps an iterator into the pool, which stays valid until Made is reset. Reset
    // therefore has to kill the timers first.
    idle->timeLeft = Tween::Call(Application(), seconds, [idle] { idle->source.Stop(); });
}

bool SoundController::IsPlaying(std::string_view name) {
    const std::optional<SoundItem> item = SoundsList::Get(name);
    // An unknown name ends the test early, before Current could make the pools.
    return item && std::ranges::count(Current().sources2D, item->Audio, &Voice::Clip) > 0;
}

void SoundController::Stop() {
    std::ranges::for_each(Current().sources2D, &Voice::Stop);
    std::ranges::for_each(Current().sources3D, &Sound3DItem::HardStop);
}

void SoundController::SetVolume(float volume) {
    Current().SetVolume(volume);
}

float SoundController::Volume() {
    // SetVolume gives all 2D voices the same volume, so the first speaks for the rest.
    return Current().sources2D.front().Volume();
}

void SoundController::Reset() {
    // Stop goes through Current, which would make the pools if there were none.
    if (Made())
        Stop();
    Made().reset();
}
FORGOTTEN_WITH_THE_RUN(SoundController::Reset);
