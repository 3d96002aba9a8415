/*
 * Runs the settings popup. Initializing subscribes to the switches and language buttons, whose
 * events come back to ToggleMusic, ToggleSound and ChangeLanguage. Each of these changes the
 * setting where it is kept and then calls Refresh, which draws the whole popup from the stored
 * values. The remaining actions hand over to other services or popups; choosing a saved game goes
 * through a confirmation before it is loaded.
 */
#include "ui/settings/settings_popup.h"

#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "platform/device/device_service.h"
#include "platform/games/games_service.h"
#include "platform/services.h"
#include "player_data/cloud/confirm_save_loading_popup.h"
#include "player_data/cloud/social_services_initializer.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/purchasing/store_logic.h"
#include "ui/dialogs/link_list.h"
#include "ui/dialogs/report_popup.h"
#include "ui/popups/popup_system.h"
#include "ui/settings/settings_buttons.h"
#include "ui/sound/music_and_sound_settings.h"

REGISTER_POPUP(SettingsPopup, "settings/settings");

namespace {

constexpr int savedGamesShown = 2;

} // namespace

void SettingsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("musicButton", musicButton)("soundButton", soundButton)("languageButtons", languageButtons);
    b("restoreButton", restoreButton)("versionText", versionText);
    b.Action("OpenAchievements", this, &SettingsPopup::OpenAchievements);
    b.Action("OpenSaves", this, &SettingsPopup::OpenSaves);
    b.Action("OpenReportPopup", this, &SettingsPopup::OpenReportPopup);
    b.Action("OpenCommunity", this, &SettingsPopup::OpenCommunity);
    b.Action("MoreGames", this, &SettingsPopup::MoreGames);
    b.Action("RestorePurchase", this, &SettingsPopup::RestorePurchase);
}

// The buttons do not change their own look when pressed, so without these subscriptions a press
// would have no effect.
void SettingsPopup::Initializing() {
    musicButton->ToggleEvent.Add(this, &SettingsPopup::ToggleMusic);
    soundButton->ToggleEvent.Add(this, &SettingsPopup::ToggleSound);
    for (const auto& button : languageButtons)
        button->OnChangeLanguageEvent.Add(this, &SettingsPopup::ChangeLanguage);
    // This store restores purchases by itself.
    restoreButton->SetActive(false);
    Refresh();
}

// Reads everything afresh instead of taking what changed, so it can follow any change. With a
// music volume of 0 and a sound volume of 0.5, the music switch shows off and the sound switch on.
void SettingsPopup::Refresh() {
    musicButton->Toggle(MusicAndSoundSettings::MusicVolume() > 0);
    soundButton->Toggle(MusicAndSoundSettings::SoundVolume() > 0);
    for (const auto& button : languageButtons)
        button->SetButtonState(Localizator::GetLanguage());
    // Built here and not once in Initializing, because the word before the number has to follow a
    // change of language.
    versionText->SetText(Localizator::Translate("SettingsPopup.Version") + " " + DeviceService::Version());
}

void SettingsPopup::ToggleMusic() {
    MusicAndSoundSettings::ToggleMusic();
    Refresh();
}

void SettingsPopup::ToggleSound() {
    MusicAndSoundSettings::ToggleSound();
    Refresh();
}

void SettingsPopup::ChangeLanguage(SystemLanguage language) {
    // Has to come before Refresh, which asks Localizator for the current language to light the
    // right button and to translate the version text.
    Localizator::ChangeLanguage(language);
    Refresh();
    ++PlayerData::DataStatistic().PlayerStatisticData().CountChangedLanguage;
}

void SettingsPopup::OpenAchievements() {
    if (!Services::Games().IsSignedIn())
        return;
    // First, so that the list already shows the achievement for opening it.
    PlayerData::DataAchievement().SayAboutUnlockAchievement(true);
    Services::Games().ShowAchievements();
}

void SettingsPopup::OpenSaves() {
    if (!Services::Games().IsSignedIn())
        return;
    // The answer comes later through OnSavedGameSelected, and is bound to this popup as its owner.
    Services::Games()
        .ShowSavedGamePicker(Localizator::Translate("SettingsPopup.Saves"), savedGamesShown, /*allowDelete=*/true)
        .Then(this, &SettingsPopup::OnSavedGameSelected);
}

void SettingsPopup::OnSavedGameSelected(const std::optional<SavedGame>& game) {
    // Empty when no game was chosen; nothing is opened or changed then.
    if (!game)
        return;
    const auto confirmation = PopupSystem::Instance().OpenPopup<ConfirmSaveLoadingPopup>();
    // The confirmation owns its own handlers, so they do not depend on this popup staying open.
    // The file name is copied, because the press comes long after the reference to game has ended.
    confirmation->LoadPressEvent.Add(confirmation, [fileName = game->fileName] {
        // Cleared before the load starts, so that it is already false for anything LoadFromSlot
        // runs.
        PlayerData::CanSaving = false;
        SocialServicesInitializer::LoadFromSlot(fileName);
    });
    confirmation->NoEvent.Add(confirmation, SocialServicesInitializer::CancelLoading);
}

void SettingsPopup::OpenReportPopup() {
    PopupSystem::Instance().OpenPopup<ReportPopup>();
}

void SettingsPopup::OpenCommunity() {
    LinkList::Open(TypeLink::DiscordLink);
}

void SettingsPopup::MoreGames() {
    LinkList::Open(TypeLink::MoreGamesLink);
}

// Stays bound as an action of the layout, although Initializing hides restoreButton.
void SettingsPopup::RestorePurchase() {
    StoreController::Instance().RestorePurchases();
}
