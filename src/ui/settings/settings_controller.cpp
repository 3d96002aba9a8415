/*
 * Shows whether music and sound are on, and switches them. Each toggle goes to
 * MusicAndSoundSettings, which stores and applies it, and Show then reads both volumes back. The
 * panel keeps no copy, and it also reads them whenever it is enabled.
 */
#include "ui/settings/settings_controller.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "ui/sound/music_and_sound_settings.h"

REGISTER_COMPONENT(SettingsController);

void SettingsController::Fields(Binder& b) {
    b("soundState", SoundState)("musicState", MusicState)("buttonSound", ButtonSound)("buttonMusic", ButtonMusic);
    b("activeSprite", ActiveSprite)("disableSprite", DisableSprite);
    b.Action("ToggleMusic", this, &SettingsController::ToggleMusic);
    b.Action("ToggleSound", this, &SettingsController::ToggleSound);
    b.Action("Close", this, &SettingsController::Close);
}

void SettingsController::ToggleMusic() {
    MusicAndSoundSettings::ToggleMusic();
    Show();
}

void SettingsController::ToggleSound() {
    MusicAndSoundSettings::ToggleSound();
    Show();
}

void SettingsController::Show() {
    // All four references are dereferenced unchecked, so the layout has to bind each of them.
    ShowSwitch(*ButtonSound, *SoundState, MusicAndSoundSettings::SoundVolume());
    ShowSwitch(*ButtonMusic, *MusicState, MusicAndSoundSettings::MusicVolume());
}

void SettingsController::ShowSwitch(Image& button, Text& state, float volume) const {
    // Any volume above zero counts as on: 0.3 gives ActiveSprite and the word for "on", 0 gives
    // DisableSprite and "off".
    const bool isOn = volume > 0;
    button.SetSprite(isOn ? ActiveSprite : DisableSprite);
    state.SetText(Localizator::Translate(isOn ? "on" : "off", CaseType::Uppercase));
}
