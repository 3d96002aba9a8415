/*
 * Shows or hides the level bar according to the space map, the planet and the upgrade. Refresh
 * applies the answer of CanMergeScaleBeShowed, and runs at the start, after a region change, when
 * the number of popups changes and, while the bar is hidden, when a new creature is opened. The
 * static functions work on the instance that OnCreate stores.
 */
#include "field/planet_level/merge_scale_controller.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/planet_level/merge_progress_bar.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(MergeScaleController);

void MergeScaleController::Fields(Binder& b) {
    b("mergeProgress", mergeProgress);
}

void MergeScaleController::OnCreate() {
    instance = this;
    isExp = RemoteUpgradeBalanceHelper::IsExperimentActive();
}

void MergeScaleController::OnStart() {
    GuiController::Instance()->EndChangeRegionEvent.Add(this, &Refresh);
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &Refresh);
    Refresh();
}

void MergeScaleController::Refresh() {
    if (!instance || !PlayerData::IsInited())
        return;
    const bool shown = CanMergeScaleBeShowed();
    // Ended on each pass, so repeated calls do not pile up handlers and none stays on a planet
    // that has been left.
    instance->waitingForCreature.End();
    if (!shown) {
        PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
        progress.OpenedNewCreatureEvent.Add(&instance->waitingForCreature, [] { Refresh(); });
    }
    instance->mergeProgress->SetActive(shown);
    instance->mergeProgress->UpdateValue();
}

bool MergeScaleController::CanMergeScaleBeShowed() {
    if (!instance || !PlayerData::IsInited() || !GuiController::Instance()->IsSpaceMapClosed())
        return false;
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    if (instance->isExp && PlanetsDB::Current().GetPlanetByID(planet.GetIdPlanet()).IsEventRewardPlanet)
        return false;
    PlanetImprovementsDataWrapper& upgrades = planet.PlanetProgressData().PlanetImprovementsData();
    if (!upgrades.GetImprovementData(TypeImprovement::MergeScale)->IsBoughtForUsing())
        return false;

    // This query also has an effect: the first time everything above holds, exchange returns
    // false, the unlock is recorded and the bar is redrawn. Later calls get true and skip the
    // redraw.
    if (!std::exchange(PlayerData::DataStatistic().PlayerStatisticData().HasUnlockedMergeScale, true))
        instance->mergeProgress->UpdateValue();
    return true;
}

// Unlike the other static functions it does not check instance, so call it only while the main
// screen exists.
Vec2 MergeScaleController::ProgressPosition() {
    return instance->mergeProgress->Target();
}
