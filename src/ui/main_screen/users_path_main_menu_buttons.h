#pragma once

#include "engine/core/event.h"
#include "ui/main_screen/main_menu_buttons_controller.h"

// Reveals the main menu button by button as the player gets on, and sets the badges. Most steps go by the creatures
// opened on the home planet, whichever planet is on show.
class UsersPathMainMenuButtons : public Owner {
public:
    static constexpr int creaturesForSpace = 13;
    // How many creatures the player has opened on the home planet.
    static int HomeCreatures();

    explicit UsersPathMainMenuButtons(BaseMainMenuButtons& buttons);

    // Runs every check. Call it after anything that a button or a badge depends on.
    void Refresh();
    Event<> OnRefresh;

    void CheckDnaButton();
    void ChekRoulette();
    void CheckBoostersButton();

    Ref<MainMenuButton> RouletteMainMenuButton() const { return mainMenuButtons->GetRouletteMainMenuButton(); }

private:
    void CheckUpgradesStore();
    PriorityNotification UpgradesStoreBadge() const;
    void CheckSpaceMap();
    void IntroduceRoulette();
    void CheckDoubleCoins();

    Ref<BaseMainMenuButtons> mainMenuButtons;
    bool isExp;
};
