/*
 * Passes requests for a change of region on to the game and tells others where the top widgets
 * are. TryChangeRegion is bound as a named action; a request that gets through its checks moves
 * the highlight and raises ChooseRegionSuccessEvent, while the current region in the player's data
 * is not touched here. Once GameController raises ChangeRegionFinishedEvent, RefreshRegionButtons
 * rebuilds the row from that data, so the highlight set early is set again from the region that is
 * really current.
 */
#include "ui/main_screen/main_game_window.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/capsules/indicator_progress.h"
#include "field/loop/game_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/offers/tab_button_spript.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/main_screen/region_buttons_controller.h"

REGISTER_COMPONENT(MainGameWindow);

namespace {

constexpr int noRegion = -1;
// Compared with the count before the present change is added. From a count of 0, the first three
// changes see 0, 1 and 2 and bring no ad; the fourth sees 3 and may bring one.
constexpr int changesWithoutInterstitial = 3;

} // namespace

void MainGameWindow::Fields(Binder& b) {
    b("regionButtonsController", regionButtonsController)("offerPurchaseTab", offerPurchaseTab);
    b("capsuleProgress", capsuleProgress)("eggProgress", eggProgress);
    b("coinsTextTransform", coinsTextTransform)("diamondTextTransform", diamondTextTransform);
    b("coinsGlowBackground", coinsGlowBackground)("diamondsGlowBackground", diamondsGlowBackground);
    b.Optional("doubleCoinsInfoTimerExperiment", doubleCoinsInfoTimerExperiment);
    b.Action("TryChangeRegion", this, &MainGameWindow::TryChangeRegion);
}

void MainGameWindow::Init() {
    offerPurchaseTab->Init();
}

void MainGameWindow::OnStart() {
    // Filled once by hand, because the event below comes only when a change of region finishes.
    RefreshRegionButtons();
    GameController::Instance()->ChangeRegionFinishedEvent.Add(this, &MainGameWindow::RefreshRegionButtons);
}

void MainGameWindow::TryChangeRegion(int idRegion) {
    if (idRegion == noRegion) {
        ChooseRegionFailedEvent.Raise();
        return;
    }
    // Leaves before the counter and the achievement are touched, and raises neither event.
    if (idRegion == PlayerData::DataPlanets().GetCurrentPlanet()->GetIdCurrentRegion())
        return;

    PlayerStatisticDataWrapper& statistic = PlayerData::DataStatistic();
    // Must be read before SetActiveRegionButton below, which rewrites the new-region marks.
    // idRegion serves as an index into the row of buttons.
    const bool isFirstVisit = regionButtonsController->GetRegionButtons().at(idRegion)->IsNewRegion();
    // A first visit brings no ad, yet it is still counted below and so brings later ads nearer.
    if (statistic.CountChangeRegions() >= changesWithoutInterstitial && !isFirstVisit)
        InterstitialBreak::TakeIfDue();
    statistic.SetCountChangeRegions(statistic.CountChangeRegions() + 1);

    regionButtonsController->SetActiveRegionButton(idRegion);
    ChooseRegionSuccessEvent.Raise(idRegion);
    PlayerData::DataAchievement().SwitchBetweenEras();
}

void MainGameWindow::RefreshRegionButtons() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    const int opened = planet.PlanetProgressData().GetNumberOpenedRegions();
    // A lone region has nowhere to lead.
    regionButtonsController->ShowButtons(opened > 1 ? opened : 0);
    regionButtonsController->HideLockButton();
    regionButtonsController->SetActiveRegionButton(planet.GetIdCurrentRegion());
    // The badges leave out the region on show, so they change with the region even when no box was
    // added.
    RefreshRegionStoreBoxNotify();
}

void MainGameWindow::RefreshRegionStoreBoxNotify() {
    regionButtonsController->RefreshStoreBoxNotify();
}

void MainGameWindow::SetCanClickOnRegionButtons(bool value) {
    regionButtonsController->SetCanClickOnButton(value);
}

RegionButtonsController& MainGameWindow::GetRegionButtonsController() const {
    return *regionButtonsController;
}

Ref<Node> MainGameWindow::GetTheFirstRegionButton() const {
    return regionButtonsController->GetRegionButtons().at(0)->node;
}

Ref<Node> MainGameWindow::GetTheSecondRegionButton() const {
    return regionButtonsController->GetRegionButtons().at(1)->node;
}

Vec2 MainGameWindow::GetCoinsPanelPosition() const {
    // Worked out afresh from the screen rect at each call, so a stored result goes stale once the
    // camera or the layout moves.
    return Camera::ScreenToWorld(coinsTextTransform->ScreenRect().Center());
}

Vec2 MainGameWindow::GetDiamondPanelPosition() const {
    return Camera::ScreenToWorld(diamondTextTransform->ScreenRect().Center());
}

Vec2 MainGameWindow::GetOfferPurchaseButtonPosition() const {
    return Camera::ScreenToWorld(offerPurchaseTab->node->ScreenRect().Center());
}

void MainGameWindow::SetActiveOfferPurchaseButton(bool value) {
    value ? offerPurchaseTab->ShowButton() : offerPurchaseTab->HideButton();
}

void MainGameWindow::SetActiveCanvasOfferPurchaseButton(bool value) {
    offerPurchaseTab->SetEnabled(value);
}
