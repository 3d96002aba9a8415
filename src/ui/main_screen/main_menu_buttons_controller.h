#pragma once

#include "ui/main_screen/quick_buy_button.h"

// The buttons of the main menu, by what they lead to.
class BaseMainMenuButtons : public Component {
public:
    void Fields(Binder& b) override;

    Ref<MainMenuButton> GetSpaceMapButton() const { return spaceMap; }
    Ref<MainMenuButton> GetCreatureStoreButton() const { return creatureStore; }
    Ref<MainMenuButton> GetUpgradesStoreButton() const { return upgradesStore; }
    Ref<MainMenuButton> GetCollectionsButton() const { return collections; }
    Ref<MainMenuButton> GetRouletteMainMenuButton() const { return roulette; }
    Ref<MainMenuButton> GetBoostersMainMenuButton() const { return boosters; }
    Ref<QuickBuyButton> GetQuickBuyButton() const { return quickBuy; }
    Ref<Node> GetCreatureBuyingContainer() const { return creatureBuyingContainer; }

private:
    Ref<MainMenuButton> spaceMap;
    Ref<MainMenuButton> creatureStore;
    Ref<MainMenuButton> upgradesStore;
    Ref<MainMenuButton> collections;
    Ref<MainMenuButton> roulette;
    Ref<MainMenuButton> boosters;
    Ref<QuickBuyButton> quickBuy;
    Ref<Node> creatureBuyingContainer;
};

// The main menu, as lessons see it: its buttons, and one switch for touches on all of them.
class MainMenuButtonsController : public Component {
public:
    void Fields(Binder& b) override;

    BaseMainMenuButtons& GetMainMenuButtons() const { return *mainMenuButtons; }
    void SetRaycastButtonsContainer(bool value);

private:
    Ref<BaseMainMenuButtons> mainMenuButtons;
    std::vector<Ref<Group>> buttonsContainer;
};
