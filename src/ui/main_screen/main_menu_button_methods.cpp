/*
 * Turns the main menu's taps into screens and popups, and has the roulette button checked on a
 * timer. Fields binds each handler under its own name, and most of them pass straight on to
 * PopupSystem or GuiController. OpenSpaceScreen may hold the player back and show a tooltip with a
 * count and a bar instead. CheckNotificationRouletteButton works apart from the handlers and
 * reaches its button through GuiController.
 */
#include "ui/main_screen/main_menu_button_methods.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "experiments/roulette/roulette_in_game_popup.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/creature_store/creature_store_popup.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"
#include "ui/wiki/wiki_popup.h"

REGISTER_COMPONENT(MainMenuButtonMethods);
REGISTER_COMPONENT(CheckNotificationRouletteButton);

namespace {

constexpr float tooltipFadeIn = 0.25f;
constexpr float tooltipStay = 1.5f;
constexpr float tooltipFadeOut = 0.5f;
constexpr double rouletteCheckPeriod = 10;

} // namespace

void MainMenuButtonMethods::Fields(Binder& b) {
    b("tooltip", tooltip)("progressText", progressText)("progressSlider", progressSlider);
    b.Action("OpenSpaceScreen", this, &MainMenuButtonMethods::OpenSpaceScreen);
    b.Action("OpenCreaturesStorePopup", this, &MainMenuButtonMethods::OpenCreaturesStorePopup);
    b.Action("OpenCollectionPopup", this, &MainMenuButtonMethods::OpenCollectionPopup);
    b.Action("OpenUpgradesStorePopup", this, &MainMenuButtonMethods::OpenUpgradesStorePopup);
    b.Action("OpenRouletteInGamePopup", this, &MainMenuButtonMethods::OpenRouletteInGamePopup);
    b.Action("OpenBoostersPopup", this, &MainMenuButtonMethods::OpenBoostersPopup);
}

void MainMenuButtonMethods::OpenSpaceScreen() {
    const int opened = UsersPathMainMenuButtons::HomeCreatures();
    // Outside the experiment the space screen opens at any count. Within it, reaching
    // creaturesForSpace exactly is enough, as the comparison is strict.
    if (RemoteUpgradeBalanceHelper::IsExperimentActive() && opened < UsersPathMainMenuButtons::creaturesForSpace)
        ShowProgressTooltip(opened);
    else
        GuiController::Instance()->OpenSpaceScreen(true);
}

void MainMenuButtonMethods::ShowProgressTooltip(int openedCreatures) {
    // The active node marks a showing in progress: it is switched on below and off when the
    // sequence completes. Further taps in those 0.25 + 1.5 + 0.5 = 2.25 seconds neither restart
    // the fade nor change the text.
    if (tooltip->node->IsActive())
        return;
    constexpr int needed = UsersPathMainMenuButtons::creaturesForSpace;
    progressText->SetText(Format("{0}/{1}", openedCreatures, needed));
    // The cast avoids integer division, which would give 0 for any count below the total; 3 of 4
    // would fill 0.75.
    progressSlider->SetFillAmount(static_cast<float>(openedCreatures) / needed);
    // Cleared before the node is switched on, so that the fade starts from nothing.
    tooltip->alpha = 0;
    tooltip->SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::Fade(tooltip, 1, tooltipFadeIn).Eased(Ease::InOutSine))
        .AppendInterval(tooltipStay)
        .Append(Tween::Fade(tooltip, 0, tooltipFadeOut).Eased(Ease::InOutSine))
        .OnComplete(this, [this] { tooltip->SetActive(false); });
}

void MainMenuButtonMethods::OpenCreaturesStorePopup() {
    PopupSystem::Instance().OpenPopup<CreatureStorePopup>();
}

void MainMenuButtonMethods::OpenCollectionPopup() {
    // The planet's table entry picks the popup, as event reward planets have a wiki of their own.
    if (PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet()).IsEventRewardPlanet)
        PopupSystem::Instance().OpenPopup<EventRewardPlanetWikiPopup>();
    else
        PopupSystem::Instance().OpenPopup<WikiPopup>();
}

void MainMenuButtonMethods::OpenUpgradesStorePopup() {
    GuiController::Instance()->OpenUpgradesStorePopup();
}

void MainMenuButtonMethods::OpenRouletteInGamePopup() {
    PopupSystem::Instance().OpenPopup<RouletteInGamePopup>();
}

void MainMenuButtonMethods::OpenBoostersPopup() {
    PopupSystem::Instance().OpenPopup<StoreDiamondPopup>()->OpenBoosters();
}

Routine CheckNotificationRouletteButton::KeepChecking() {
    while (true) {
        // The wait comes first, so the first check is made ten seconds after the routine starts,
        // not at once.
        co_await RealSeconds(rouletteCheckPeriod);
        GuiController::Instance()->GetUsersPathMainMenuButtons()->ChekRoulette();
    }
}
