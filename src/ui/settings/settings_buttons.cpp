/*
 * Connects buttons of the scene to the settings. SettingsButton opens the settings popup itself.
 * The other two only raise an event when pressed and change their look when their owner calls
 * Toggle or SetButtonState, so they hold no state that could differ from the real setting.
 */
#include "ui/settings/settings_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "ui/popups/popup_system.h"
#include "ui/settings/settings_popup.h"

REGISTER_COMPONENT(SettingsButton);
REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(LanguageButton);

void SettingsButton::OnCreate() {
    node->Get<Button>()->ClickEvent.Add(this, OpenSettings);
}

void SettingsButton::OpenSettings() {
    // A second press would otherwise stack another settings popup on the first. Returning here
    // also skips the achievement calls below.
    if (PopupSystem::Instance().IsPopupOpened<SettingsPopup>())
        return;
    PopupSystem::Instance().OpenPopup<SettingsPopup>();
    PlayerData::DataAchievement().OpenSettings();
    PlayerData::DataAchievement().OpenCredits();
}

void ToggleButton::Fields(Binder& b) {
    b("statusText", statusText)("onStatusTextKey", onStatusTextKey)("offStatusTextKey", offStatusTextKey);
    b("icon", icon)("onIcon", onIcon)("offIcon", offIcon).Action("PressButton", this, &ToggleButton::PressButton);
}

void ToggleButton::Toggle(bool status) {
    // Dimmed is the opposite of on, hence the negation.
    node->Get<Button>()->SetDimmed(!status);
    statusText->SetKey(status ? onStatusTextKey : offStatusTextKey);
    icon->SetSprite(status ? onIcon : offIcon);
}

void LanguageButton::Fields(Binder& b) {
    b("language", language)("activeSprite", activeSprite)("inactiveSprite", inactiveSprite);
    b.Action("PressButton", this, &LanguageButton::PressButton);
}

// The owner passes the same language to every button, and each compares it with its own. Calling
// it on all of them therefore also puts out the one that was lit before.
void LanguageButton::SetButtonState(SystemLanguage currentLanguage) {
    node->Get<Button>()->SetSprite(currentLanguage == language ? activeSprite : inactiveSprite);
}
