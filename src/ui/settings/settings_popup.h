#pragma once

#include "ui/popups/base_popup.h"

#include <optional>

class LanguageButton;
class Text;
class ToggleButton;
enum class SystemLanguage;
struct SavedGame;

// Music, sounds and the language, and the ways to the games service, the support and the publisher.
class SettingsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void ToggleMusic();
    void ToggleSound();
    void ChangeLanguage(SystemLanguage language);

    // These two do nothing while the player is signed out.
    void OpenAchievements();
    void OpenSaves();

    void OpenReportPopup();
    void OpenCommunity();
    void MoreGames();
    void RestorePurchase();

private:
    void Initializing() override;
    void Refresh();
    void OnSavedGameSelected(const std::optional<SavedGame>& game);

    Ref<ToggleButton> musicButton;
    Ref<ToggleButton> soundButton;
    std::vector<Ref<LanguageButton>> languageButtons;
    Ref<Node> restoreButton;
    Ref<Text> versionText;
};
