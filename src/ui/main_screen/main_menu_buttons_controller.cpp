/*
 * Binds the main menu's buttons from the layout and switches touches for the groups that hold
 * them.
 */
#include "ui/main_screen/main_menu_buttons_controller.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(BaseMainMenuButtons);
REGISTER_COMPONENT(MainMenuButtonsController);

void BaseMainMenuButtons::Fields(Binder& b) {
    b("spaceMap", spaceMap)("creatureStore", creatureStore)("upgradesStore", upgradesStore);
    b("collections", collections)("roulette", roulette)("boosters", boosters)("quickBuy", quickBuy);
    b("creatureBuyingContainer", creatureBuyingContainer);
}

void MainMenuButtonsController::Fields(Binder& b) {
    b("mainMenuButtons", mainMenuButtons)("buttonsContainer", buttonsContainer);
}

void MainMenuButtonsController::SetRaycastButtonsContainer(bool value) {
    // Works by group, so a button outside the listed groups is not affected, and an empty list
    // changes nothing.
    for (const Ref<Group>& group : buttonsContainer)
        group->blocksInput = value;
}
